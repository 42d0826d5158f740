/*
 * Runs the crucible and amalgamation screens inside the main scene and checks what they do to the
 * rest of it. SetUp builds the scene, binds both screens under its root node and connects their
 * shown and hidden events to the scene. Opening a screen then hides the player's slot and stats
 * and fades the right panel, and closing it undoes this. The last test follows coins from the
 * input popup into the crucible and its displays.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CraftingWidgets/CraftingFixture.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CrucibleDeviceWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/CurrencyInputWidget.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/SliderWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Localization/LocalizationSystem.h"

namespace crafting_test {

// Both crafting screens inside the game's scene, their shown and hidden events wired to the
// scene as its wiring table does for them.
class CraftingSceneTest : public CCraftingFixture
{
protected:
    void SetUp() override
    {
        CCraftingFixture::SetUp();
        _main = new CMainScene();
        // A failed init ends SetUp here, before the scene is added or the screens are bound to its
        // root node.
        ASSERT_TRUE(_main->init());
        // Hands the reference from new to the autorelease pool; addChild takes its own, which
        // keeps the scene alive.
        _main->autorelease();
        _scene->addChild(_main);

        _crucibleScreen = BindScreen(new CCrucibleWidget(), CCrucibleWidget::LAYOUT_FILE, _main->GetRootNode());
        _crucibleScreen->InitMainScene(_main);
        _crucibleScreen->InitCrucible(&_crucible);
        _amaScreen = BindScreen(new CAmaDeviceWidget(), CAmaDeviceWidget::LAYOUT_FILE, _main->GetRootNode());
        _amaScreen->InitAmalgamationDevice(&_device);
        // The casts give the list one element type, without which the loop would not compile.
        for (CWidget* screen : {static_cast<CWidget*>(_crucibleScreen), static_cast<CWidget*>(_amaScreen)})
        {
            screen->GetShownEvent() += new CWidgetDefaultCallback<CMainScene, &CMainScene::HideStats>(_main);
            screen->GetShownEvent() += new CWidgetDefaultCallback<CMainScene, &CMainScene::FadeRightPanel>(_main);
            screen->GetHiddenEvent() += new CWidgetDefaultCallback<CMainScene, &CMainScene::ShowStats>(_main);
            screen->GetHiddenEvent() += new CWidgetDefaultCallback<CMainScene, &CMainScene::UnfadeRightPanel>(_main);
            // The shown event has no matching lock: whoever opens the screen locks the right panel
            // first, and hiding the screen unlocks it.
            screen->GetHiddenEvent() += new CWidgetDefaultCallback<CMainScene, &CMainScene::UnlockRightPanel>(_main);
        }
        SetMoney(100);
        step(60);
        // Sounds from building the scene are dropped, so that they do not count in the tests.
        TakePlayed();
    }

    // Counts a widget that is still appearing as on, so that the checks do not depend on a
    // finished animation.
    static bool On(CWidget* widget)
    {
        return widget->GetState() == CWidget::STATE_SHOWING || widget->GetState() == CWidget::STATE_SHOWN;
    }

    CMainScene* _main = nullptr;
    CCrucibleWidget* _crucibleScreen = nullptr;
    CAmaDeviceWidget* _amaScreen = nullptr;
};

TEST_F(CraftingSceneTest, OpenScreensHoldTheQueuesAndKeepThePlayersStatsAway)
{
    struct SCase
    {
        const char* name;
        CWidget* screen;
        std::function<void()> close;
    };
    const SCase cases[] = {
        {"crucible", _crucibleScreen, [this] { Click(_crucibleScreen->GetCancelButton()); }},
        {"amalgamation", _amaScreen, [this] { Click(_amaScreen->GetCancelButton()); }},
    };
    for (const SCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Both must be visible before the screen opens, or finding them gone later would prove
        // nothing. For the second case this also checks that the first one restored them.
        ASSERT_TRUE(On(_main->GetPlayerSlot()));
        ASSERT_TRUE(On(_main->GetPlayerStatsWidget()));

        // As the game flow opens them.
        _main->LockRightPanel();
        test.screen->Show();
        // The locks are checked before any step, as they have to be held from the moment of
        // opening. After the close they must be gone just as early.
        EXPECT_EQ(Locks(GameQueue()), 1);
        EXPECT_EQ(Locks(EncounterQueue()), 1);
        step(60);
        EXPECT_EQ(test.screen->GetState(), CWidget::STATE_SHOWN);
        EXPECT_FALSE(On(_main->GetPlayerSlot()));
        EXPECT_FALSE(On(_main->GetPlayerStatsWidget()));
        EXPECT_TRUE(_main->GetBottomPanelWidget()->IsRightPanelFaded());

        test.close();
        EXPECT_EQ(Locks(GameQueue()), 0);
        EXPECT_EQ(Locks(EncounterQueue()), 0);
        step(60);
        EXPECT_EQ(test.screen->GetState(), CWidget::STATE_HIDDEN);
        EXPECT_TRUE(On(_main->GetPlayerSlot()));
        EXPECT_TRUE(On(_main->GetPlayerStatsWidget()));
        EXPECT_FALSE(_main->GetBottomPanelWidget()->IsRightPanelFaded());
        // The lock taken before Show is released by the screen's hidden event, as the test does
        // not unlock it itself.
        EXPECT_FALSE(_main->IsRightPanelLocked());
    }
}

TEST_F(CraftingSceneTest, TheCurrencyButtonPutsCoinsIntoTheCrucible)
{
    _crucibleScreen->Show();
    step(15);
    TakePlayed();
    CCurrencyInputWidget* input = _main->GetCurrencyInputWidget();
    ASSERT_NE(input, nullptr);

    Click(_crucibleScreen->GetCurrencyButton());
    // The click sound comes first, then the coins of the popup; the opening sounds were taken away
    // above.
    EXPECT_EQ(TakePlayed(), (Sounds{"Click1.ogg", "coins.ogg"}));
    EXPECT_TRUE(On(input));
    EXPECT_EQ(input->GetHeader()->getString(), CLocalizationSystem::GetInstance()->Get("CURRENCY_ADD_PROMPT"));
    EXPECT_EQ(input->GetValue(), 0);
    // The slider ends at the player's 100 coins, so no more than that can be chosen.
    EXPECT_EQ(input->GetSlider()->GetMaxValue(), 100);
    EXPECT_EQ(_crucibleScreen->GetState(), CWidget::STATE_SHOWN);

    input->GetSlider()->SetCurrentValue(35);
    // Accepting writes the slider's 35 into the crucible's own amount. With no items in the slots,
    // the total cost is 35 as well.
    input->OnAccept();
    EXPECT_EQ(*_crucible.GetCurrencyPtr(), 35);
    EXPECT_EQ(_crucible.GetTotalCost(), 35);
    // What the scene refreshes when the popup hides.
    _crucibleScreen->GetDeviceWidget()->RefreshCurrency(&_crucible);
    _crucibleScreen->RefreshPlayerCurrency();
    EXPECT_EQ(_crucibleScreen->GetDeviceWidget()->GetCurrencyAdded()->GetValue(), 35);
    // The display already takes off the coins put in, 100 - 35 = 65, although the player still has
    // all 100.
    EXPECT_EQ(_crucibleScreen->GetPlayerCurrency()->GetValue(), 65);
    // Nothing is paid before the burn.
    EXPECT_EQ(player().GetCurrency(), 100);

    // The coins display of a closed crucible is not touched.
    _crucibleScreen->OnCancel();
    step(30);
    *_crucible.GetCurrencyPtr() = 20;
    // The 20 was written after the screen closed, so the display must stay at 0 and not show 20.
    _crucibleScreen->GetDeviceWidget()->RefreshCurrency(&_crucible);
    EXPECT_EQ(_crucibleScreen->GetDeviceWidget()->GetCurrencyAdded()->GetValue(), 0);
}

} // namespace crafting_test
