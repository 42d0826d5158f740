#include "Game/Plot/Plot.h"

#include "GUI/MainScene.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "Game/GameManager.h"
#include "SaveData/SaveDataManager.h"

GALDMERE_LUA_BINDING_DEFINITIONS(CPlot, GALDMERE_PLOT_BINDING)

CPlot::CPlot()
    : CLuaObject()
    , CSaveDataInterface("Plot")
{
}

void CPlot::InitializePlotVariables()
{
    _skillsPromptDismissed = false;
    _statsPromptShown = false;
    _enemyStatsPromptShown = false;
    _locationPromptAnswered = false;
#define GALDMERE_PLOT_CLEAR_LESSON(Name, Restored) _taught##Name = false;
    GALDMERE_PLOT_LESSONS(GALDMERE_PLOT_CLEAR_LESSON)
#undef GALDMERE_PLOT_CLEAR_LESSON
    _locationCounter = 0;
    _storyFight.reset();
    _specialOutcome = false;
    _soldForTheWitch = false;
#define GALDMERE_PLOT_CLEAR_TRADE(member, Name) _##member##Traded = false;
    GALDMERE_PLOT_TRADES(GALDMERE_PLOT_CLEAR_TRADE)
#undef GALDMERE_PLOT_CLEAR_TRADE
}

void CPlot::WriteInt(const char* name, std::int32_t& member, std::int32_t value)
{
    member = value;
    SaveValue(std::string(name), static_cast<int>(value));
}

void CPlot::WriteBool(const char* name, bool& member, bool value)
{
    member = value;
    SaveValue(std::string(name), value);
}

void CPlot::AdvanceStep()
{
    WriteInt("Step", _step, _step + 1);
}

void CPlot::ResetStep()
{
    WriteInt("Step", _step, 0);
}

void CPlot::SetStep(int step)
{
    WriteInt("Step", _step, step);
}

void CPlot::SetChapter(int chapter)
{
    if (chapter == _chapter)
        return;
    WriteInt("Chapter", _chapter, chapter);
    ResetStep();
    ResetLocationCounter();
}

void CPlot::AdvanceChapter()
{
    WriteInt("Chapter", _chapter, _chapter + 1);
    WriteInt("Step", _step, 0);
    ResetLocationCounter();
    // The ending (8) has no opening to play again.
    WriteBool("OpeningDue", _openingDue, _chapter <= LastOpenedChapter);
    SaveChapter();
}

void CPlot::PassOpening()
{
    if (_openingDue)
        WriteBool("OpeningDue", _openingDue, false);
}

void CPlot::ResetLocationCounter()
{
    _locationCounter = 0;
    SaveLocationCounter();
}

void CPlot::SaveLocationCounter()
{
    SaveValue(std::string("LocationCounter"), static_cast<int>(_locationCounter));
}

void CPlot::DecrementLocationCounter()
{
    if (_locationCounter > 0)
        --_locationCounter;
}

void CPlot::SetTaughtValuables()
{
    WriteBool("TaughtValuables", _taughtValuables, true);
}

void CPlot::SaveChapter()
{
    if (_player != nullptr)
        _player->SaveCarriedEffects();
    CSaveDataManager::GetInstance()->Save("LastChapter");
}

void CPlot::SaveWhenAtRest()
{
    // A story without its game (the story's own tests) has no rest to wait for.
    if (_gameManager != nullptr)
        _gameManager->RequestProgressSave();
    else
        SaveOnStepUpdate();
}

void CPlot::SetSavedAtRest(bool atRest)
{
    WriteBool("AtRest", _savedAtRest, atRest);
    CExplorationWidget* exploration = _mainScene != nullptr ? _mainScene->GetExplorationWidget() : nullptr;
    if (atRest && exploration != nullptr)
    {
        SaveValue(std::string("Header"), exploration->GetLogTextKey());
        SaveValue(std::string("HeaderPlace"), exploration->GetLogTextParameterKey());
        SaveValue(std::string("Backdrop"), _mainScene->GetBackgroundName());
    }
    if (CBottomPanelWidget* panel = atRest && _mainScene != nullptr ? _mainScene->GetBottomPanelWidget() : nullptr)
    {
        // One mark a button, in the bar's order: "1" unlocked, "0" not.
        std::string bar;
        for (int button = 0; button < CBottomPanelWidget::RIGHT_BUTTON_COUNT; ++button)
            bar += panel->IsUnlocked(static_cast<CBottomPanelWidget::ERightButton>(button)) ? '1' : '0';
        SaveValue(std::string("BarUnlocked"), bar);
    }
}

void CPlot::SaveOnStepUpdate()
{
    if (_player != nullptr)
        _player->SaveCarriedEffects();
    CSaveDataManager::GetInstance()->Save("Progress");
}
