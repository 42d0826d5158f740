#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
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

    _game.scene->GetAchievementPopupWidget()->GetRootNode()->setPosition(cocos2d::Vec2::ZERO);
    EXPECT_FALSE(Covered().empty());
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

} // namespace
