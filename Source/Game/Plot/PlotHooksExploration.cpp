#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/LocationButton.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Game/Locations/Place.h"
#include "Game/Plot/PlotAction.h"
#include "Localization/LocalizationSystem.h"
#include "Scene/Label.h"
#include "Utils/Utils.h"

using A = CPlot::SAction;

// The story's reactions to the exploration flow: a location button pressed, the exploration
// screen presented again, a place entered and a change of ring completed.

const std::vector<CPlot::SStoryRow>& CPlot::OnLocationButtonClickedRows()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(3, 2, 2,
                 {A::Dialogue("C303TributeForTheWitch"), A::ItemFound("TributeForTheWitch", true),
                  A::QuestReceived("QuestTribute"), A::RemoveExtraLocation("HilltopVillage", 1),
                  A::RemoveExtraLocation("HilltopVillage", 2), A::AdvanceStep(), A::ResetLocations(), A::BlockRoll(),
                  A::NextLocation()}),
        Row(6, 13, 13, When().Places({"HallOfVows"}),
            {A::Dialogue("C610HallOfVows"), A::AdvanceStep(), A::SpecialExploration("HallOfVows"),
             A::Dialogue("C611SphinxOfPledges"), A::QuestCompleted("QuestPledges"),
             A::RemoveExtraLocation("HallOfVows", 2), A::ResetLocations(), A::AdvanceStep(), A::NextLocation()},
            true),
        Row(6, 17, 17, When().Places({"CabalHideaway"}),
            {A::Dialogue("C613CabalHideaway"), A::SpecialExploration("CabalHideaway"), A::SpecialOutcome(),
             A::Fight("GreaterDarkOne", false)},
            true),
    };
    return rows;
}

bool CPlot::OnLocationButtonClicked(CPlace* destination)
{
    if (_chapter == TutorialChapter && _step == 3)
    {
        // The first press answers the location-choice prompt; the arrival is then the next step's.
        if (!_locationPromptAnswered)
        {
            AdvanceStep();
            HideTextBubble();
            _locationPromptAnswered = true;
        }
        return false;
    }
    const std::string place = destination != nullptr ? destination->GetName() : std::string();
    const std::vector<SStoryRow>& rows = OnLocationButtonClickedRows();
    return RunRows(rows, place);
}

void CPlot::OnLocationScreenPresented()
{
    // The prompt comes back with the screen until a location button has been pressed.
    if (_chapter == TutorialChapter && _step == 3 && !_locationPromptAnswered)
        ShowLocationPrompt();
}

void CPlot::ShowLocationPrompt()
{
    if (_mainScene == nullptr)
        return;
    CExplorationWidget* exploration = _mainScene->GetExplorationWidget();
    CLocationButton* buttonA = exploration->GetAButton();
    CLocationButton* buttonB = exploration->GetBButton();
    const cocos2d::Vec2 targetA = buttonA->GetRootNode()->convertToWorldSpace(buttonA->GetNameLabel()->getPosition());
    const cocos2d::Vec2 targetB = buttonB->GetRootNode()->convertToWorldSpace(buttonB->GetNameLabel()->getPosition());
    // Under the buttons, pointing up at them: over them it would hide the places' names. Its left
    // edge stays where a narrow bubble in the middle has it, clear of the stats at the left, and it
    // reaches right from there as wide as it needs: narrow, a longer text (Polish) took a third line
    // down over the bottom bar's Show button.
    const float narrowWidth = 800.0f;
    const float lineWidth = 1100.0f;
    const std::string text = CLocalizationSystem::GetInstance()->Get("TUTORIAL_LOCATION_2");
    const cocos2d::Size bubble = GetDynamicBubbleSize(text, lineWidth);
    const float left =
        exploration->GetRootNode()->getPositionX() - 0.5f * GetDynamicBubbleSize(text, narrowWidth).width;
    cocos2d::Node* panel = buttonA->GetRootNode()->getChildByName("Panel");
    const float bottom = panel != nullptr ? panel->convertToWorldSpace(cocos2d::Vec2::ZERO).y : targetA.y;

    auto* event = new CShowArrowBubbleEvent();
    event->Position =
        cocos2d::Vec2(left + 0.5f * bubble.width, bottom - CTextBubbleWidget::ARROW_ROOM - 0.5f * bubble.height);
    event->FirstArrowTarget = targetA;
    event->SecondArrowTarget = targetB;
    event->Text = text;
    event->FirstArrow = ARROW_ABOVE;
    event->SecondArrow = ARROW_ABOVE;
    event->Modal = false;
    event->LineWidth = lineWidth;
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(event);
    buttonA->ShowGlow();
    buttonB->ShowGlow();
}

void CPlot::OnPlaceEnter(const std::string& placeName)
{
    // The place lessons, once per game each.
    struct SPlaceLesson
    {
        const char* place;
        const char* element;
        bool CPlot::*lesson;
        const char* key;
    };
    static const SPlaceLesson lessons[] = {
        {"EtchedOak", "TaughtEtchedOak", &CPlot::_taughtEtchedOak, "TUTORIAL_ETCHED_OAK"},
        {"Hermitage", "TaughtHermitage", &CPlot::_taughtHermitage, "TUTORIAL_HERMITAGE"},
        {"Smithy", "TaughtSmithy", &CPlot::_taughtSmithy, "TUTORIAL_SMITHY"},
        {"HealersHut", "TaughtHealer", &CPlot::_taughtHealer, "TUTORIAL_HEALER"},
    };
    for (const SPlaceLesson& lesson : lessons)
    {
        if (placeName != lesson.place || this->*lesson.lesson)
            continue;
        Teach(lesson.element, this->*lesson.lesson);
        Play({A::Bubble(lesson.key)});
        return;
    }
}

const std::vector<CPlot::SStoryRow>& CPlot::OnRingTransitionCompletedRows()
{
    static const std::vector<SStoryRow> rows = {
        Row(5, 9, 9, When().Ring(3),
            {A::QuestCompleted("QuestMountainPass"), A::QuestCompleted("QuestImmortalWarrior1"),
             A::QuestReceived("QuestImmortalWarrior2"), A::MoveOn()},
            true),
        Row(5, 24, 24, When().Ring(2),
            {A::Dialogue("C521LeavingWastes"), A::QuestCompleted("QuestLeaveWastes"), A::MoveOn()}, true),
        // Back in the Wastes the way down closes (the ending takes the hero down itself): the Seat and
        // the Eye that the story adds next are places of this ring, and a hero who wandered down
        // before they came would have to beat the guardians again to reach them.
        Row(7, 1, 1, When().Ring(3),
            {A::QuestCompleted("QuestWastes"), A::Block("CursedMountainPass"), A::MoveOn()}, true),
    };
    return rows;
}

bool CPlot::OnRingTransitionCompleted(int ring)
{
    const std::vector<SStoryRow>& rows = OnRingTransitionCompletedRows();
    // The ring reached is the one handed over, not read back from the player.
    return RunRows(rows, std::string(), ring);
}
