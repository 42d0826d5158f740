// Each overlay asks the scene where it stands, and the screen in front answers with the room its
// layout leaves for it: over every screen that can stand under it, and nowhere else.
#include "Support/MainSceneFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/OptionsWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"

using namespace cocos2d;

namespace
{

const EOverlay OVERLAYS[] = {EOverlay::NOTICE, EOverlay::LESSON, EOverlay::STORY_LINE, EOverlay::WARNING};

// The box, in the window, of the screen's node that leaves room for the overlay; empty when none.
Rect RoomOf(CWidget* screen, EOverlay overlay)
{
    std::vector<Node*> pending{screen->GetRootNode()};
    while (!pending.empty())
    {
        Node* node = pending.back();
        pending.pop_back();
        if (node->leavesRoomFor(OverlayWord(overlay)))
        {
            const Size size = node->getContentSize();
            return node->getNodeToWorldTransform().apply(Rect(0.0f, 0.0f, size.width, size.height));
        }
        for (Node* child : node->getChildren())
            pending.push_back(child);
    }
    return Rect::ZERO;
}

// The screens that keep a room for an overlay, with the overlays they keep it for, as words.
struct SScreen
{
    std::function<CWidget*(CMainScene*)> get;
    std::string keeps;
};

template <typename T>
std::function<CWidget*(CMainScene*)> Getter(T* (CMainScene::*getter)() const)
{
    return [getter](CMainScene* scene) { return static_cast<CWidget*>((scene->*getter)()); };
}

const std::vector<SScreen>& AllScreens()
{
    static const std::vector<SScreen> screens = {
        {Getter(&CMainScene::GetBottomPanelWidget), "notice"},
        {Getter(&CMainScene::GetMainMenuWidget), "notice"},
        {Getter(&CMainScene::GetOptionsWidget), "notice"},
        {Getter(&CMainScene::GetSkillsWidget), "story warning lesson"},
        {Getter(&CMainScene::GetValuablesWidget), "story"},
        {Getter(&CMainScene::GetEquipmentWidget), "warning"},
        {Getter(&CMainScene::GetCrucibleWidget), "lesson"},
        {Getter(&CMainScene::GetAmalgamationWidget), "lesson"},
        {Getter(&CMainScene::GetMerchantWidget), "lesson"},
    };
    return screens;
}

class OverlayPlacesTest : public MainSceneFixture
{
protected:
    void HideAll()
    {
        for (const SScreen& screen : AllScreens())
            screen.get(_main)->ForceHide();
    }
};


TEST_F(OverlayPlacesTest, EachOverlayStandsInTheRoomTheScreenUnderItLeaves)
{
    for (const SScreen& c : AllScreens())
    {
        HideAll();
        CWidget* screen = c.get(_main);
        ASSERT_NE(screen, nullptr);
        screen->CWidget::Show();
        Settle();
        for (EOverlay overlay : OVERLAYS)
        {
            SCOPED_TRACE(screen->GetNodeName() + " " + OverlayWord(overlay));
            const bool kept = (" " + c.keeps + " ").find(std::string(" ") + OverlayWord(overlay) + " ") != std::string::npos;
            Rect room;
            EXPECT_EQ(_main->PlaceFor(overlay, room), kept);
            if (!kept)
                continue;
            EXPECT_TRUE(room.equals(RoomOf(screen, overlay)));
            // The room lies inside the window, with room for a line.
            EXPECT_GE(room.getMinX(), 0.0f);
            EXPECT_LE(room.getMaxX(), 1920.0f);
            EXPECT_GE(room.getMinY(), 0.0f);
            EXPECT_LE(room.getMaxY(), 1080.0f);
            EXPECT_GE(room.size.width, 400.0f);
        }
        // On its way out the screen gives its rooms up.
        screen->Hide();
        for (EOverlay overlay : OVERLAYS)
        {
            Rect room;
            EXPECT_FALSE(_main->PlaceFor(overlay, room)) << screen->GetNodeName() << " " << OverlayWord(overlay);
        }
    }
}

TEST_F(OverlayPlacesTest, TheFrontMostScreenAnswers)
{
    // The options open over the menu, both over the bottom bar: each keeps a notice's room, moved
    // apart here as the three lie in one place.
    HideAll();
    CWidget* const screens[] = {_main->GetBottomPanelWidget(), _main->GetMainMenuWidget(), _main->GetOptionsWidget()};
    float apart = 0.0f;
    for (CWidget* screen : screens)
    {
        std::vector<Node*> pending{screen->GetRootNode()};
        while (!pending.empty())
        {
            Node* node = pending.back();
            pending.pop_back();
            if (node->leavesRoomFor("notice"))
                node->setPositionY(node->getPositionY() + apart);
            for (Node* child : node->getChildren())
                pending.push_back(child);
        }
        apart += 100.0f;
        screen->CWidget::Show();
        Settle();
        Rect room;
        ASSERT_TRUE(_main->PlaceFor(EOverlay::NOTICE, room));
        EXPECT_TRUE(room.equals(RoomOf(screen, EOverlay::NOTICE))) << screen->GetNodeName();
    }
}

TEST_F(OverlayPlacesTest, AWarningStandsInTheRoomOfTheScreenItWarnsOf)
{
    for (const bool skills : {true, false})
    {
        HideAll();
        CWidget* screen = skills ? static_cast<CWidget*>(_main->GetSkillsWidget()) : _main->GetEquipmentWidget();
        screen->CWidget::Show();
        Settle();
        if (skills)
            _main->ShowSkillSlotWarning();
        else
            _main->ShowEquipmentWarning();
        const ui::Widget* face = _main->GetTextBubbleWidget()->GetBackground();
        ASSERT_NE(face, nullptr);
        const Size size = face->getContentSize();
        const Vec2 centre = face->convertToWorldSpace(Vec2(0.5f * size.width, 0.5f * size.height));
        const Rect room = RoomOf(screen, EOverlay::WARNING);
        EXPECT_NEAR(centre.x, room.getMidX(), 1.0f) << screen->GetNodeName();
        EXPECT_NEAR(centre.y, room.getMidY(), 1.0f) << screen->GetNodeName();
        // Its lines no wider than the room.
        ASSERT_NE(_main->GetTextBubbleWidget()->GetLabel(), nullptr);
        EXPECT_LE(_main->GetTextBubbleWidget()->GetLabel()->getContentSize().width, room.size.width + 1.0f)
            << screen->GetNodeName();
        _main->GetTextBubbleWidget()->ForceHide();
    }
}

} // namespace
