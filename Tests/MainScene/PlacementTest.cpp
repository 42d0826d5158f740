// Every screen of the scene, once shown: each control a player can touch lies inside the 1920 x
// 1080 design area, has an area to touch, and is not covered at its middle by something drawn
// later that takes the touch and is at least as large (a smaller control drawn over a larger
// panel is a control on its backdrop, not a cover). The screens are shown as the game shows them,
// with the variants the game switches between (tabs, button sets, modes).
#include "Support/MainSceneFixture.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/AchievementsWidget.h"
#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/BlackoutWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/CaptionWidget.h"
#include "GUI/Widgets/ChapterWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CreditsWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/CurrencyInputWidget.h"
#include "GUI/Widgets/DarkScreenWidget.h"
#include "GUI/Widgets/DeathPopupWidget.h"
#include "GUI/Widgets/EncounterKillWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/ExplorationWidgetSingle.h"
#include "GUI/Widgets/ItemInfoWidget.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/OptionsWidget.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/MultipleItemsOutcomeWidget.h"
#include "GUI/Widgets/Outcome/MultiplePlacesOutcomeWidget.h"
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/QuestionWidget.h"
#include "GUI/Widgets/RestartReplayWidget.h"
#include "GUI/Widgets/SkillPromptWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/StoryWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"

using namespace cocos2d;

namespace
{

const Rect kDesignArea(0.0f, 0.0f, 1920.0f, 1080.0f);

std::string PathOf(const Node* node)
{
    std::string path;
    for (; node != nullptr && node->getName() != "MainScene"; node = node->getParent())
        path = "/" + node->getName() + path;
    return path;
}

// The node's content rectangle in world space (its axis-aligned bounds), cut to every clipping
// ancestor; empty when clipped away.
Rect WorldRect(const Node* node)
{
    const Size& size = node->getContentSize();
    const AffineTransform toWorld = node->getNodeToWorldTransform();
    Rect rect = toWorld.apply(Rect(0.0f, 0.0f, size.width, size.height));
    for (const Node* ancestor = node->getParent(); ancestor != nullptr; ancestor = ancestor->getParent())
    {
        const ui::Layout* layout = dynamic_cast<const ui::Layout*>(ancestor);
        if (layout == nullptr || !layout->isClippingEnabled())
            continue;
        const Rect clip = WorldRect(layout);
        const float left = std::max(rect.getMinX(), clip.getMinX());
        const float right = std::min(rect.getMaxX(), clip.getMaxX());
        const float bottom = std::max(rect.getMinY(), clip.getMinY());
        const float top = std::min(rect.getMaxY(), clip.getMaxY());
        if (right <= left || top <= bottom)
            return Rect::ZERO;
        rect = Rect(left, bottom, right - left, top - bottom);
    }
    return rect;
}

bool Contains(const Rect& outer, const Rect& inner)
{
    const float slack = 0.5f;
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

// Every widget that takes touches and can be seen, in drawing order.
std::vector<ui::Widget*> Touchables(Node* root)
{
    std::vector<ui::Widget*> found;
    root->visitVisibleInDrawOrder([&found](Node* node) {
        ui::Widget* widget = dynamic_cast<ui::Widget*>(node);
        if (widget != nullptr && widget->isTouchEnabled() && widget->isAncestorsVisible())
            found.push_back(widget);
    });
    return found;
}

bool Below(const Node* node, const Node* ancestor)
{
    for (; node != nullptr; node = node->getParent())
        if (node == ancestor)
            return true;
    return false;
}

// The first widget drawn after all[i] that takes a touch at its middle and is at least as large;
// null when there is none.
ui::Widget* CoverOf(const std::vector<ui::Widget*>& all, size_t i)
{
    ui::Widget* widget = all[i];
    const Rect rect = WorldRect(widget);
    const Vec2 middle(rect.getMidX(), rect.getMidY());
    for (size_t j = i + 1; j < all.size(); ++j)
    {
        ui::Widget* over = all[j];
        const Rect overRect = WorldRect(over);
        if (!over->isSwallowTouches() || Below(over, widget) || !over->hitTest(middle) ||
            !over->isClippingParentContainsPoint(middle) ||
            overRect.size.width * overRect.size.height < rect.size.width * rect.size.height)
            continue;
        return over;
    }
    return nullptr;
}

// The problems of one shown screen, one line each.
std::vector<std::string> PlacementFaults(Node* sceneRoot, Node* screen)
{
    std::vector<std::string> faults;
    const std::vector<ui::Widget*> all = Touchables(sceneRoot);
    for (size_t i = 0; i < all.size(); ++i)
    {
        ui::Widget* widget = all[i];
        if (!Below(widget, screen))
            continue;
        const Rect rect = WorldRect(widget);
        std::ostringstream where;
        where << PathOf(widget) << " at " << rect.origin.x << "," << rect.origin.y << " size " << rect.size.width
              << "x" << rect.size.height;
        if (rect.size.width < 1.0f || rect.size.height < 1.0f)
        {
            // Clipped away (a list row scrolled out of its list) is not on screen; no area at all is a fault.
            if (widget->getContentSize().width < 1.0f || widget->getContentSize().height < 1.0f)
                faults.push_back(where.str() + ": takes touches but has no area");
            continue;
        }
        if (!Contains(kDesignArea, rect))
        {
            faults.push_back(where.str() + ": outside the design area");
            continue;
        }
        if (ui::Widget* over = CoverOf(all, i))
            faults.push_back(where.str() + ": covered by " + PathOf(over));
    }
    return faults;
}

struct SScreenCase
{
    const char* name;
    std::function<CWidget*(CMainScene*)> show;
};

// Shows a screen as a plain widget; the check lets its animations run out.
CWidget* ShowPlain(CWidget* widget)
{
    widget->CWidget::Show();
    return widget;
}

template <typename T>
std::function<CWidget*(CMainScene*)> Plain(T* (CMainScene::*getter)() const)
{
    return [getter](CMainScene* scene) { return ShowPlain((scene->*getter)()); };
}

class PlacementTest : public MainSceneFixture
{
protected:
    std::vector<std::string> Check(const SScreenCase& c)
    {
        CWidget* screen = c.show(_main);
        Settle();
        if (screen == nullptr || screen->GetRootNode() == nullptr)
            return {std::string(c.name) + ": no screen"};
        std::vector<std::string> faults = PlacementFaults(_main->GetRootNode(), screen->GetRootNode());
        for (std::string& fault : faults)
            fault = std::string(c.name) + ": " + fault;
        screen->CWidget::Hide();
        Settle();
        return faults;
    }
};

TEST_F(PlacementTest, EveryTouchableControlOfEveryScreenIsInsideTheWindowAndUncovered)
{
    const std::vector<SScreenCase> cases = {
        {"main menu", Plain(&CMainScene::GetMainMenuWidget)},
        {"options, general", [](CMainScene* s) {
             ShowPlain(s->GetOptionsWidget());
             s->GetOptionsWidget()->SetCurrentScreen(COptionsWidget::OPTION_SCREEN_GENERAL);
             return s->GetOptionsWidget();
         }},
        {"options, audio", [](CMainScene* s) {
             ShowPlain(s->GetOptionsWidget());
             s->GetOptionsWidget()->SetCurrentScreen(COptionsWidget::OPTION_SCREEN_AUDIO);
             return s->GetOptionsWidget();
         }},
        {"question", Plain(&CMainScene::GetQuestionWidget)},
        {"exploration, two destinations", [](CMainScene* s) {
             ShowPlain(s->GetExplorationWidget());
             s->GetExplorationWidget()->ShowLocationButtons();
             return s->GetExplorationWidget();
         }},
        {"exploration, special destination", [](CMainScene* s) {
             ShowPlain(s->GetExplorationWidget());
             s->GetExplorationWidget()->ShowSpecialLocationButton();
             return s->GetExplorationWidget();
         }},
        {"forced destination", Plain(&CMainScene::GetExplorationSingleWidget)},
        {"combat", Plain(&CMainScene::GetEncounterWidget)},
        {"combat, skill prompt", [](CMainScene* s) {
             ShowPlain(s->GetEncounterWidget());
             ShowPlain(s->GetEncounterWidget()->GetSkillPrompt());
             return s->GetEncounterWidget();
         }},
        {"bottom panel", Plain(&CMainScene::GetBottomPanelWidget)},
        {"player stats", Plain(&CMainScene::GetPlayerStatsWidget)},
        {"enemy stats", Plain(&CMainScene::GetEnemyStatsWidget)},
        {"equipment", Plain(&CMainScene::GetEquipmentWidget)},
        {"valuables", Plain(&CMainScene::GetValuablesWidget)},
        {"skills", Plain(&CMainScene::GetSkillsWidget)},
        {"achievements", Plain(&CMainScene::GetAchievementsWidget)},
        {"merchant", Plain(&CMainScene::GetMerchantWidget)},
        {"crucible", Plain(&CMainScene::GetCrucibleWidget)},
        {"amalgamation", Plain(&CMainScene::GetAmalgamationWidget)},
        {"currency input", Plain(&CMainScene::GetCurrencyInputWidget)},
        {"dialogue", Plain(&CMainScene::GetDialogueWidget)},
        {"text popup, answer mode", Plain(&CMainScene::GetTextPopupWidget)},
        {"text bubble", [](CMainScene* s) {
             s->GetTextBubbleWidget()->Show("A bubble", Vec2(960.0f, 540.0f), true, ARROW_NONE, Vec2::ZERO,
                                            ARROW_NONE, Vec2::ZERO, 900.0f);
             return s->GetTextBubbleWidget();
         }},
        {"restart or replay", Plain(&CMainScene::GetRestartReplayWidget)},
        {"death popup", Plain(&CMainScene::GetDeathPopupWidget)},
        {"item outcome", Plain(&CMainScene::GetItemOutcomeResultWidget)},
        {"place outcome", Plain(&CMainScene::GetPlaceOutcomeResultWidget)},
        {"skill outcome", Plain(&CMainScene::GetSkillOutcomeResultWidget)},
        {"several places", Plain(&CMainScene::GetMultiplePlacesWidget)},
        {"several items", Plain(&CMainScene::GetMultipleItemsWidget)},
        {"quest popup", Plain(&CMainScene::GetQuestPopupWidget)},
        {"achievement popup", Plain(&CMainScene::GetAchievementPopupWidget)},
        {"item info", Plain(&CMainScene::GetItemInfoWidget)},
        {"story", Plain(&CMainScene::GetStoryWidget)},
        {"credits", Plain(&CMainScene::GetCreditsWidget)},
        {"caption", Plain(&CMainScene::GetCaptionWidget)},
        {"chapter", Plain(&CMainScene::GetChapterWidget)},
        {"blackout", Plain(&CMainScene::GetBlackoutWidget)},
        {"dark screen", Plain(&CMainScene::GetDarkScreenWidget)},
        {"log frame", Plain(&CMainScene::GetLogFrameWidget)},
    };
    std::vector<std::string> faults;
    for (const SScreenCase& c : cases)
    {
        for (const std::string& fault : Check(c))
            faults.push_back(fault);
    }
    std::string report;
    for (const std::string& fault : faults)
        report += fault + "\n";
    EXPECT_TRUE(faults.empty()) << report;
}

// A dialogue stands while the player works the screens it sends him to: it opens the trade
// screen and goes on behind it, and it waits for a weapon to be wielded. Those screens and the
// bottom panel that opens them must stand over the dialogue, or its panel takes their touches.
TEST_F(PlacementTest, TheScreensADialogueSendsThePlayerToStandOverIt)
{
    const std::vector<SScreenCase> cases = {
        {"bottom panel over a dialogue", Plain(&CMainScene::GetBottomPanelWidget)},
        {"equipment over a dialogue", Plain(&CMainScene::GetEquipmentWidget)},
        {"merchant over a dialogue", Plain(&CMainScene::GetMerchantWidget)},
    };
    std::vector<std::string> faults;
    for (const SScreenCase& c : cases)
    {
        ShowPlain(_main->GetDialogueWidget());
        for (const std::string& fault : Check(c))
            faults.push_back(fault);
        _main->GetDialogueWidget()->CWidget::Hide();
        Settle();
    }
    std::string report;
    for (const std::string& fault : faults)
        report += fault + "\n";
    EXPECT_TRUE(faults.empty()) << report;
}

// A modal screen covers everything under it: no control of the screens shown before it can be
// touched while it stands.
TEST_F(PlacementTest, ModalScreensTakeEveryTouchMeantForWhatLiesUnderThem)
{
    const std::vector<SScreenCase> cases = {
        {"main menu", Plain(&CMainScene::GetMainMenuWidget)},
        {"options", Plain(&CMainScene::GetOptionsWidget)},
        {"question", Plain(&CMainScene::GetQuestionWidget)},
        {"text popup", Plain(&CMainScene::GetTextPopupWidget)},
        {"currency input", Plain(&CMainScene::GetCurrencyInputWidget)},
    };
    for (const SScreenCase& c : cases)
    {
        CWidget* screen = c.show(_main);
        Settle();
        const std::vector<ui::Widget*> all = Touchables(_main->GetRootNode());
        size_t under = 0;
        for (size_t i = 0; i < all.size(); ++i)
        {
            if (Below(all[i], screen->GetRootNode()))
                continue;
            ++under;
            EXPECT_NE(CoverOf(all, i), nullptr) << c.name << " leaves " << PathOf(all[i]) << " open";
        }
        // The exploration screen and the bottom panel are up, so there is something to cover.
        EXPECT_GT(under, 0u) << c.name;
        screen->CWidget::Hide();
        Settle();
    }
}

// The check itself: a control outside the area, one without area and one under a later
// swallowing panel are each reported; a panel drawn later that lets touches through is not.
TEST_F(PlacementTest, CheckReportsWhatAPlayerCouldNotTouch)
{
    Node* screen = Node::create();
    _main->GetRootNode()->addChild(screen);
    auto add = [screen](const char* name, const Rect& rect) {
        ui::Layout* panel = ui::Layout::create();
        panel->setName(name);
        panel->setPosition(rect.origin);
        panel->setContentSize(rect.size);
        panel->setTouchEnabled(true);
        screen->addChild(panel);
        return panel;
    };
    add("Fine", Rect(10.0f, 10.0f, 100.0f, 100.0f));
    add("Below", Rect(100.0f, -60.0f, 100.0f, 100.0f));
    add("Flat", Rect(300.0f, 300.0f, 0.0f, 40.0f));
    add("Covered", Rect(500.0f, 500.0f, 100.0f, 100.0f));
    add("Lid", Rect(450.0f, 450.0f, 200.0f, 200.0f));
    // A backdrop with a control over its middle is not covered by it.
    add("Backdrop", Rect(800.0f, 100.0f, 400.0f, 400.0f));
    add("Control", Rect(950.0f, 250.0f, 100.0f, 100.0f));
    add("Glass", Rect(0.0f, 0.0f, 200.0f, 200.0f))->setSwallowTouches(false);

    const std::vector<std::string> faults = PlacementFaults(_main->GetRootNode(), screen);
    std::string report;
    for (const std::string& fault : faults)
        report += fault + "\n";
    ASSERT_EQ(faults.size(), 3u) << report;
    EXPECT_NE(faults[0].find("/Below at 100,-60 size 100x100: outside the design area"), std::string::npos) << report;
    EXPECT_NE(faults[1].find("/Flat"), std::string::npos) << report;
    EXPECT_NE(faults[1].find("no area"), std::string::npos) << report;
    EXPECT_NE(faults[2].find("/Covered"), std::string::npos) << report;
    EXPECT_NE(faults[2].find("/Lid"), std::string::npos) << report;
    screen->removeFromParent();
}

} // namespace
