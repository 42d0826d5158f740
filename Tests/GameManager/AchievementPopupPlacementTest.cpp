#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Game/Achievements/AchievementsManager.h"
#include "Game/Merchants/MerchantsManager.h"
#include "Support/BootedGameFixture.h"
#include "Support/LuaProbe.h"
#include "Support/ScreenInspector.h"
#include "cocos2d.h"

namespace {

class AchievementPopupPlacementTest : public BootedGameFixture
{
protected:
    // A tap sends the popup away and lets the game go on.
    void Tap()
    {
        _game.scene->GetAchievementPopupWidget()->Hide();
        _game.Step(30);
    }

    // The popup comes over what is open, as an achievement's progress brings it.
    void Progress()
    {
        const auto& achievements = _manager.GetAchievementsManager()->GetObjects();
        ASSERT_FALSE(achievements.empty());
        _manager.ProgressAchievement(achievements.front().GetName());
        _game.Step(30);
        ASSERT_TRUE(_game.scene->GetAchievementPopupWidget()->IsVisible());
    }

    // The booted game's manager is not on the scheduler: its frames are played here.
    void Play(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            _manager.Update(1.0f / 60.0f);
            _game.Step(1);
        }
    }

    // The inspector's findings of a popup over what a screen shows.
    std::vector<std::string> Covered()
    {
        const std::set<EScreenFault> over = {
            EScreenFault::POPUP_OVER_A_LINE_NOT_ITS_OWN, EScreenFault::POPUP_OVER_A_PICTURE_NOT_ITS_OWN,
            EScreenFault::POPUP_OVER_A_DIALOGUE_LINE,    EScreenFault::POPUP_OVER_A_CARDS_NAME,
            EScreenFault::POPUP_OVER_A_SCREENS_LINE,     EScreenFault::POPUP_OVER_A_SCREENS_PICTURE};
        std::vector<std::string> lines;
        for (const SScreenFinding& finding : CScreenInspector().InspectScene(_game.scene))
            if (over.count(finding.kind) != 0)
                lines.push_back(finding.Line());
        return lines;
    }
};

std::string Join(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines)
        joined += line + "\n";
    return joined;
}

// The trade screen fills the window with wares, prices and coins: the popup finds the room it leaves,
// and in the corner where it stood before it would cover the top row of wares.
TEST_F(AchievementPopupPlacementTest, StandsWhereTheTradeScreenLeavesRoom)
{
    const CMerchant* fullest = nullptr;
    for (const CMerchant& merchant : _manager.GetMerchantsManager()->GetObjects())
        if (fullest == nullptr || merchant.GetWares().size() > fullest->GetWares().size())
            fullest = &merchant;
    ASSERT_NE(fullest, nullptr);
    LuaProbe::Run(_game.vm, "Game:ShowMerchant('" + fullest->GetName() + "')");
    _game.Step(60);
    ASSERT_TRUE(_game.scene->GetMerchantWidget()->IsVisible());
    Progress();
    EXPECT_TRUE(Covered().empty()) << Join(Covered());

    // Where it stood before it covers the wares: seen without the dim, which excuses a popup that
    // covers a screen's lines.
    _game.scene->GetAchievementPopupWidget()->GetRootNode()->setPosition(cocos2d::Vec2::ZERO);
    _game.scene->GetAchievementPopupWidget()->GetDim()->setVisible(false);
    EXPECT_FALSE(Covered().empty());
    _game.scene->GetAchievementPopupWidget()->GetDim()->setVisible(true);
    Tap();
    _game.scene->GetMerchantWidget()->ForceHide();
}

TEST_F(AchievementPopupPlacementTest, StandsClearOfTheEquipmentAndSkillsScreens)
{
    for (CWidget* screen : std::vector<CWidget*>{_game.scene->GetEquipmentWidget(), _game.scene->GetSkillsWidget()})
    {
        screen->CWidget::Show();
        _game.Step(60);
        Progress();
        EXPECT_TRUE(Covered().empty()) << Join(Covered());
        Tap();
        screen->ForceHide();
        _game.Step(10);
    }
}

// A lesson waits behind the popup until it is tapped: meanwhile the whole window is dimmed behind
// the popup, wherever it stands, so the held game does not look hung and the one thing to tap is plain.
TEST_F(AchievementPopupPlacementTest, ALessonQueuedBehindItWaitsUnderADimmedWindow)
{
    CTextBubbleWidget* bubble = _game.scene->GetTextBubbleWidget();
    for (CWidget* screen : std::vector<CWidget*>{nullptr, _game.scene->GetEquipmentWidget()})
    {
        SCOPED_TRACE(screen ? "over the gear screen" : "over the bare scene");
        if (screen)
            screen->CWidget::Show();
        _game.Step(60);
        Progress();
        auto* lesson = new CShowTextBubbleEvent();
        lesson->Text = "A lesson";
        lesson->Position = cocos2d::Vec2(600.0f, 400.0f);
        lesson->Modal = true;
        CGameManager::QueueGameEvent(lesson);
        Play(60);
        EXPECT_FALSE(bubble->IsVisible());

        auto* dim = dynamic_cast<cocos2d::ui::Layout*>(_game.scene->GetAchievementPopupWidget()->GetDim());
        ASSERT_NE(dim, nullptr);
        const cocos2d::Size window = cocos2d::Director::getInstance()->getVisibleSize();
        const cocos2d::Size size = dim->getContentSize();
        const cocos2d::Rect dimmed =
            dim->getNodeToWorldTransform().apply(cocos2d::Rect(0.0f, 0.0f, size.width, size.height));
        EXPECT_TRUE(dim->isVisible());
        EXPECT_TRUE(dimmed.containsPoint(cocos2d::Vec2::ZERO) && dimmed.containsPoint(cocos2d::Vec2(window.width, window.height)))
            << dimmed.origin.x << "," << dimmed.origin.y << " " << dimmed.size.width << "x" << dimmed.size.height;
        // Dimmed, not hidden: what the player was reading is still there to read.
        const int shade = dim->getDisplayedOpacity() * dim->getBackGroundColorOpacity() / 255;
        EXPECT_GT(shade, 0);
        EXPECT_LT(shade, 250);

        Tap();
        Play(60);
        EXPECT_TRUE(bubble->IsVisible());
        bubble->Hide();
        Play(30);
        if (screen)
            screen->ForceHide();
    }
}

} // namespace
