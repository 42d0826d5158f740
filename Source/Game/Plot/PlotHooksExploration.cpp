#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/LocationButton.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Game/Locations/Place.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"
#include "Scene/Label.h"
#include "Utils/Utils.h"

// The story's reactions to the exploration flow: a location button pressed, the exploration
// screen presented again, a place entered and a change of ring completed.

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
    static const std::vector<SStoryRow> rows = {
        SceneRow(3, 2, 2,
                 {{BEAT_DIALOG, "C303TributeForTheWitch"},
                  {BEAT_ITEM_FOUND, "TributeForTheWitch", 0, true},
                  {BEAT_QUEST_RECEIVED, "QuestTribute"},
                  {BEAT_REMOVE_EXTRA_LOCATION, "HilltopVillage", 1},
                  {BEAT_REMOVE_EXTRA_LOCATION, "HilltopVillage", 2},
                  {BEAT_AdvanceStep},
                  {BEAT_ResetLocations},
                  {BEAT_BlockRoll},
                  {BEAT_NextLocation}}),
        StoryRow(6, 13, 13, {"HallOfVows"}, 0, 0, nullptr, 0,
                 {{BEAT_DIALOG, "C610HallOfVows"},
                  {BEAT_AdvanceStep},
                  {BEAT_SPECIAL_EXPLORATION, "HallOfVows"},
                  {BEAT_DIALOG, "C611SphinxOfPledges"},
                  {BEAT_QUEST_COMPLETED, "QuestPledges"},
                  {BEAT_REMOVE_EXTRA_LOCATION, "HallOfVows", 2},
                  {BEAT_ResetLocations},
                  {BEAT_AdvanceStep},
                  {BEAT_NextLocation}},
                 true),
        StoryRow(6, 17, 17, {"CabalHideaway"}, 0, 0, nullptr, 0,
                 {{BEAT_DIALOG, "C613CabalHideaway"},
                  {BEAT_SPECIAL_EXPLORATION, "CabalHideaway"},
                  {BEAT_SPECIAL_OUTCOME, "", 0, true},
                  {BEAT_ENCOUNTER, "GreaterDarkOne", 0, false}},
                 true),
    };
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
    // Under the buttons, pointing up at them: over them it would hide the places' names. Narrower
    // than the others, so that it stays clear of the stats at the left.
    const float lineWidth = 800.0f;
    const std::string text = CLocalizationSystem::GetInstance()->Get("TUTORIAL_LOCATION_2");
    const cocos2d::Size bubble = GetDynamicBubbleSize(text, lineWidth);
    cocos2d::Node* panel = buttonA->GetRootNode()->getChildByName("Panel");
    const float bottom = panel != nullptr ? panel->convertToWorldSpace(cocos2d::Vec2::ZERO).y : targetA.y;

    auto* event = new CShowArrowBubbleEvent();
    event->Position = cocos2d::Vec2(exploration->GetRootNode()->getPositionX(),
                                    bottom - CTextBubbleWidget::ARROW_ROOM - 0.5f * bubble.height);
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
        QueueBeats({{BEAT_BUBBLE, lesson.key}});
        return;
    }
}

bool CPlot::OnRingTransitionCompleted(int ring)
{
    static const std::vector<SStoryRow> rows = {
        StoryRow(5, 9, 9, {}, 0, 3, nullptr, 0,
                 {{BEAT_QUEST_COMPLETED, "QuestMountainPass"},
                  {BEAT_QUEST_COMPLETED, "QuestImmortalWarrior1"},
                  {BEAT_QUEST_RECEIVED, "QuestImmortalWarrior2"},
                  {BEAT_MOVE_ON}},
                 true),
        StoryRow(5, 24, 24, {}, 0, 2, nullptr, 0,
                 {{BEAT_DIALOG, "C521LeavingWastes"}, {BEAT_QUEST_COMPLETED, "QuestLeaveWastes"}, {BEAT_MOVE_ON}},
                 true),
        StoryRow(7, 1, 1, {}, 0, 3, nullptr, 0, {{BEAT_QUEST_COMPLETED, "QuestWastes"}, {BEAT_MOVE_ON}}, true),
    };
    // The ring reached is the one handed over, not read back from the player.
    const SStoryRow* row = FindRow(rows);
    if (row == nullptr || row->ring != ring)
        return false;
    QueueBeats(row->beats);
    return true;
}
