#include <algorithm>
#include <iterator>

#include "Events/EventSystem.h"
#include "Events/GUIEvents.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CraftingScreenTools.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/SkillSlotsWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Game/Item.h"
#include "Game/Player/Player.h"
#include "Game/Plot/PlotAction.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/Utils.h"

using A = CPlot::SAction;

// The menu screens' and the inventory's hooks: the tutorial's walk through the bottom panel, the
// once-per-game interface lessons, and two story beats bound to a weapon and to four items.

namespace
{

bool InTutorialStep(int chapter, int step, int wanted)
{
    return chapter == CPlot::TutorialChapter && step == wanted;
}

CShowArrowBubbleEvent* ArrowBubble(const char* key, const cocos2d::Vec2& position, ARROW arrow,
                                   const cocos2d::Vec2& target, bool closeOnTouch, float lineWidth = 900.0f)
{
    auto* event = new CShowArrowBubbleEvent();
    event->Position = position;
    event->FirstArrowTarget = target;
    event->SecondArrowTarget = GetDefaultScreenPosition();
    event->Text = CLocalizationSystem::GetInstance()->Get(key);
    event->FirstArrow = arrow;
    event->SecondArrow = ARROW_NONE;
    event->Modal = closeOnTouch;
    event->LineWidth = lineWidth;
    return event;
}

} // namespace

// The tutorial's interface lessons.

void CPlot::OnInventoryOpened()
{
    if (!InTutorialStep(_chapter, _step, 5))
        return;
    HideTextBubble();
    if (_mainScene != nullptr)
    {
        CBottomPanelWidget* panel = _mainScene->GetBottomPanelWidget();
        panel->GetXButton()->Hide();
        panel->GetEquipmentButton()->Disable();
        panel->GetEquipmentButton()->HideGlow();
    }
    Play({A::TutorialInventory()});
}

void CPlot::OnWeaponEquipped(const std::string& itemName)
{
    if (!InTutorialStep(_chapter, _step, 5) || itemName != "EmpyrealSword" || _taughtEquipment)
        return;
    HideTextBubble();
    if (_mainScene != nullptr)
    {
        CBottomPanelWidget* panel = _mainScene->GetBottomPanelWidget();
        panel->GetEquipmentButton()->Enable();
        panel->GetArrowButton()->Enable();
        panel->ForceHideArrow();
        panel->GetXButton()->Show();
        _mainScene->UnlockRightPanel();
        panel->GetXButton()->ShowGlow();
    }
    Play({A::AdvanceStep()});
    ShowEquipmentBubble();
    Teach("TaughtEquipment", _taughtEquipment);
}

void CPlot::ShowEquipmentBubble()
{
    // The bubble stands where the bottom panel puts one over its X button.
    const std::string text = CLocalizationSystem::GetInstance()->Get("TUTORIAL_EQUIPMENT_5");
    const cocos2d::Size bubble = GetDynamicBubbleSize(text, 900.0f);
    const cocos2d::Vec2 centre = GetDefaultScreenPosition();
    const SBubbleSpot spot =
        _mainScene != nullptr ? _mainScene->GetBottomPanelWidget()->XButtonBubbleSpot(bubble) : SBubbleSpot{centre, centre};
    auto* event = new CShowBubbleEvent();
    event->FirstArrowTarget = spot.target;
    event->Position = spot.position;
    event->SecondArrowTarget = GetDefaultScreenPosition();
    event->Text = text;
    event->FirstArrow = ARROW_BELOW;
    event->SecondArrow = ARROW_NONE;
    event->Modal = false;
    event->LineWidth = 900.0f;
    CEventSystemBase* gui = CEventSystem<CGUIEventSystem>::GetInstance();
    gui->Enqueue(new CBlockInterfaceEvent());
    gui->Enqueue(event);
    gui->Enqueue(new CUnblockInterfaceEvent());
}

void CPlot::OnInventoryClosed()
{
    if (!InTutorialStep(_chapter, _step, 6) || _taughtScreenExit)
        return;
    HideTextBubble();
    // The next two tutorial destinations are fixed.
    Play({A::SetNextLocation("TutorialRuinedKeep", 0), A::SetNextLocation("TutorialUndergroundPassage", 1),
          A::SaveLocations(), A::NextLocation()});
    Teach("TaughtScreenExit", _taughtScreenExit);
}

void CPlot::OnSkillScreenOpened()
{
    if (!InTutorialStep(_chapter, _step, 8))
        return;
    HideTextBubble();
    if (_mainScene != nullptr)
    {
        CButtonWidget* skills = _mainScene->GetBottomPanelWidget()->GetSkillsButton();
        skills->Disable();
        skills->HideGlow();
    }
    Play({A::TutorialSkillScreen()});
}

void CPlot::OnSkillSlotted(const std::string&)
{
    // The lesson ends when every combat-skill slot is filled.
    if (!InTutorialStep(_chapter, _step, 8) || _player->GetSlottedCombatSkillCount() != CPlayer::CombatSkillSlotCount ||
        _taughtSkillPlacement)
        return;
    HideTextBubble();
    if (_mainScene != nullptr)
    {
        _mainScene->GetSkillsWidget()->GetCombatSkillSlots()->HideGlow();
        CBottomPanelWidget* panel = _mainScene->GetBottomPanelWidget();
        panel->GetArrowButton()->Enable();
        panel->ForceHideArrow();
        for (CButtonWidget* button :
             {panel->GetXButton(), panel->GetEquipmentButton(), panel->GetValuablesButton(), panel->GetSkillsButton()})
            button->Enable();
    }
    Play({A::AdvanceStep()});
    Teach("TaughtSkillPlacement", _taughtSkillPlacement);
}

void CPlot::OnSkillScreenClosed()
{
    if (!InTutorialStep(_chapter, _step, 9))
        return;
    Play({A::Bubble("TUTORIAL_SKILLS_7"), A::Bubble("TUTORIAL_SKILLS_8"), A::Bubble("TUTORIAL_SKILLS_9"),
          A::SetCanRollLocations(true), A::MoveOn()});
}

// Lessons given once per game.

void CPlot::OnAchievementUnlocked()
{
    CWidget* merchant = _mainScene != nullptr ? _mainScene->GetMerchantWidget() : nullptr;
    const bool atTrade = merchant != nullptr && merchant->IsVisible();
    // The tutorial's first deed comes as the innkeeper's dialogue gives way to his table: told then,
    // the lesson would stand over the one or the other as they change. The next deed tells it.
    if (_taughtAchievements || (InTutorialStep(_chapter, _step, 13) && !atTrade))
        return;
    Teach("TaughtAchievements", _taughtAchievements);
    // A deed done at a trade is told over the portraits: in the middle the lesson would lie over the
    // merchant's coins.
    if (atTrade)
        Play({A::LessonBubble("TUTORIAL_ACHIEVEMENTS_4"), A::LessonBubble("TUTORIAL_ACHIEVEMENTS_5")});
    else
        Play({A::Bubble("TUTORIAL_ACHIEVEMENTS_4"), A::Bubble("TUTORIAL_ACHIEVEMENTS_5")});
}

void CPlot::OnFreeSkillLearned(const std::string&)
{
    if (_taughtFreePassive)
        return;
    Teach("TaughtFreePassive", _taughtFreePassive);
    if (_mainScene != nullptr)
    {
        CSkillsWidget* skills = _mainScene->GetSkillsWidget();
        if (!skills->IsVisible())
            _mainScene->OnSkillsButtonTouched();
        skills->SetSkillMode(SKILL_TYPE_FREE);
    }
    // The lesson stands over the skills screen it opened.
    Play({A::LessonBubble("TUTORIAL_FREE_PASSIVE")});
}

void CPlot::OnPassiveSkillLearned(const std::string&)
{
    if (_taughtPassive)
        return;
    Teach("TaughtPassive", _taughtPassive);
    Play({A::OpenSkillScreen()});
    ShowPassiveSkillBubble();
}

void CPlot::ShowPassiveSkillBubble()
{
    // Beside the passive-skill slots of the skills screen, pointing at them.
    const char* const key = "TUTORIAL_PASSIVE_1";
    const float lineWidth = CSkillsWidget::SLOTS_BUBBLE_LINE_WIDTH;
    const cocos2d::Vec2 centre = GetDefaultScreenPosition();
    const cocos2d::Size bubble = GetDynamicBubbleSize(CLocalizationSystem::GetInstance()->Get(key), lineWidth);
    const SBubbleSpot spot = _mainScene != nullptr ? _mainScene->GetSkillsWidget()->PassiveSlotsBubbleSpot(bubble)
                                                   : SBubbleSpot{centre, centre};
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(
        ArrowBubble(key, spot.position, ARROW_LEFT, spot.target, true, lineWidth));
}

void CPlot::OnCrucibleScreenOpened()
{
    if (_taughtCrucible)
        return;
    Teach("TaughtCrucible", _taughtCrucible);
    // The screen is open now; the bubble must not wait behind the game queue.
    ShowLessonNow("TUTORIAL_CRUCIBLE_1");
}

void CPlot::OnAmalgamationScreenOpened()
{
    if (_taughtAmalgamation)
        return;
    Teach("TaughtAmalgamation", _taughtAmalgamation);
    ShowLessonNow("TUTORIAL_AMALGAMATION_1");
}

void CPlot::QueueDeedsLesson()
{
    // Not closed by a tap: the bubble's tap would take the click meant for the button it points at.
    const char* const key = "TUTORIAL_ACHIEVEMENTS_2";
    const cocos2d::Vec2 centre = GetDefaultScreenPosition();
    CButtonWidget* deeds = _mainScene != nullptr ? _mainScene->GetBottomPanelWidget()->GetAchievementsButton() : nullptr;
    const SBubbleSpot spot =
        deeds != nullptr ? deeds->BubbleAbove(GetDynamicBubbleSize(CLocalizationSystem::GetInstance()->Get(key), 900.0f))
                         : SBubbleSpot{centre, centre};
    // The glow waits on the game queue with the bubble, behind the lessons before it.
    auto* glow = new CHighlightWidgetEvent();
    glow->Widget = deeds;
    CEventSystemBase* game = CEventSystem<CGameEventSystem>::GetInstance();
    game->Enqueue(glow);
    game->Enqueue(ArrowBubble(key, spot.position, ARROW_BELOW, spot.target, false));
}

void CPlot::OnAchievementsScreenOpened()
{
    CButtonWidget* deeds = _mainScene != nullptr ? _mainScene->GetBottomPanelWidget()->GetAchievementsButton() : nullptr;
    if (deeds == nullptr || !deeds->IsGlowing())
        return;
    deeds->HideGlow();
    HideTextBubble();
}

void CPlot::OnArmorEquipFailed()
{
    if (_taughtArmorRank)
        return;
    Teach("TaughtArmorRank", _taughtArmorRank);
    Play({A::Bubble("TUTORIAL_ARMOR_RANK")});
}

// The story's own reactions.

void CPlot::OnDialogueClick()
{
    // The dialogue waits until the hero wields the sword found in the tutorial.
    if (_chapter != 1 || _step != 5 || _player->GetWeapon() != "Aeternus")
        return;
    if (_mainScene != nullptr)
        _mainScene->GetDialogueWidget()->ResumeDialogue();
    CEventSystem<CDialogueEventSystem>::GetInstance()->Unlock();
}

void CPlot::OnItemAdded(CItem* item)
{
    // Ordered byte-wise; the four exorcism items become the ritual's trinkets once all are held.
    static const char* const exorcism[] = {"ConsecratedSpringWater", "FeySpearheads", "SilverChalice",
                                           "TabletOfPaganLore"};
    if (_chapter != 4 || _step != 29 || item == nullptr)
        return;
    if (std::find_if(std::begin(exorcism), std::end(exorcism),
                     [item](const char* name) { return item->GetName() == name; }) == std::end(exorcism))
        return;
    bool holdsAll = true;
    for (const char* name : exorcism)
        holdsAll = PlayerHolds(name) && holdsAll;
    if (!holdsAll)
        return;
    for (const char* name : exorcism)
        _player->RemoveItem(std::string(name));
    Play({A::ItemFound("RitualTrinkets", true), A::Dialogue("C428ExorcismItems"), A::AdvanceStep(),
          A::QuestCompleted("QuestExorcise2"), A::QuestReceived("QuestSepulcher"),
          A::ExtraLocation("BlightedSepulcher", 1), A::ResetLocations(), A::NextLocation()});
}

void CPlot::OnItemRemoved(CItem*) {}
