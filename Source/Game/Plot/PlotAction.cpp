#include "Game/Plot/PlotAction.h"

#include "Audio/AudioSystem.h"
#include "Base/Director.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "Game/Player/Player.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/Utils.h"

namespace
{
std::string Localised(const std::string& key)
{
    return CLocalizationSystem::GetInstance()->Get(key.c_str());
}
} // namespace

void CPlot::SAction::RunChangeRing(CPlot&, const SAction& action)
{
    auto* event = new CChangeRingEvent();
    event->Ring = action.number;
    Enqueue(event);
}

void CPlot::SAction::RunItemFound(CPlot&, const SAction& action)
{
    auto* event = new CItemFoundEvent();
    event->ItemName = action.texts[0];
    event->Modal = action.flag;
    Enqueue(event);
}

void CPlot::SAction::RunSkillLearned(CPlot&, const SAction& action)
{
    auto* event = new CSkillLearnedEvent();
    event->SkillName = action.texts[0];
    event->Level = action.number;
    Enqueue(event);
}

void CPlot::SAction::RunSpecialOutcome(CPlot&, const SAction&)
{
    auto* event = new CSetSpecialOutcomeEvent();
    event->SpecialOutcome = true;
    Enqueue(event);
}

void CPlot::SAction::RunFight(CPlot&, const SAction& action)
{
    auto* event = new CStartEncounterEvent();
    event->EnemyName = action.texts[0];
    event->KeepEnemyNode = action.number != 0;
    event->RestartOnLoss = action.flag;
    Enqueue(event);
}

void CPlot::SAction::RunMultiFight(CPlot&, const SAction& action)
{
    auto* event = new CStartMultiEncounterEvent();
    event->EnemyNames = action.texts;
    event->RestartOnLoss = action.flag;
    Enqueue(event);
}

void CPlot::SAction::RunBubble(CPlot&, const SAction& action)
{
    auto* event = new CShowTextBubbleEvent();
    if (action.x < 0.0f)
    {
        event->Position = GetDefaultScreenPosition();
    }
    else
    {
        const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
        event->Position = cocos2d::Vec2(action.x * visible.width, action.y * visible.height);
    }
    event->Text = Localised(action.texts[0]);
    event->Modal = action.flag;
    Enqueue(event);
}

void CPlot::SAction::RunLessonBubble(CPlot&, const SAction& action)
{
    auto* event = new CShowArrowBubbleEvent();
    event->Position = GetDefaultScreenPosition();
    event->FirstArrowTarget = GetDefaultScreenPosition();
    event->SecondArrowTarget = GetDefaultScreenPosition();
    event->Text = Localised(action.texts[0]);
    event->FirstArrow = ARROW_NONE;
    event->SecondArrow = ARROW_NONE;
    event->Modal = action.flag;
    event->LineWidth = 900.0f;
    event->Lesson = true;
    Enqueue(event);
}

void CPlot::SAction::RunDeedsLesson(CPlot& plot, const SAction&)
{
    plot.QueueDeedsLesson();
}

void CPlot::SAction::RunMultiTextPopup(CPlot&, const SAction& action)
{
    auto* event = new CShowMultiTextPopupEvent();
    event->Text = action.texts[0];
    event->NextTexts.assign(action.texts.begin() + 1, action.texts.end());
    Enqueue(event);
}

void CPlot::SAction::RunChapterScreen(CPlot&, const SAction& action)
{
    auto* event = new CShowChapterScreenEvent();
    event->Title = Localised(action.texts[0]);
    event->Subtitle = Localised(action.texts[1]);
    Enqueue(event);
}

void CPlot::SAction::RunCaption(CPlot&, const SAction& action)
{
    auto* event = new CShowCaptionEvent();
    event->Text = Localised(action.texts[0]);
    Enqueue(event);
    Enqueue(new CHideCaptionEvent());
}

void CPlot::SAction::RunMoveOn(CPlot&, const SAction&)
{
    Enqueue(new CAdvancePlotStepEvent());
    Enqueue(new CResetLocationsEvent());
    Enqueue(new CNextLocationEvent());
}

void CPlot::SAction::RunStoryDialogue(CPlot& plot, const SAction& action)
{
    plot.TriggerStoryDialogue(action.texts[0]);
}

void CPlot::SAction::RunStopAllAmbient(CPlot&, const SAction&)
{
    CAudioSystem::StopAllAmbient();
}

void CPlot::SAction::RunPlayLocationMusic(CPlot&, const SAction&)
{
    CAudioSystem::PlayLocationMusic();
}

void CPlot::SAction::RunRestartMusic(CPlot&, const SAction& action)
{
    CAudioSystem::StopMusic(0);
    CAudioSystem::StopMusic(1);
    auto* event = new CPlayMusicEvent();
    event->TrackName = action.texts[0];
    event->Loop = true;
    Enqueue(event);
}

void CPlot::SAction::RunSetMusicOverride(CPlot&, const SAction& action)
{
    CAudioSystem::SetMusicOverride(action.texts[0]);
}

void CPlot::SAction::RunSetPlayerCharacterYoung(CPlot& plot, const SAction&)
{
    if (plot._mainScene)
        plot._mainScene->SetPlayerCharacterYoung();
}

void CPlot::SAction::RunRemoveItemIfHeld(CPlot& plot, const SAction& action)
{
    if (plot._player && plot._player->HasItem(action.texts[0]))
        plot._player->RemoveItem(action.texts[0]);
}

void CPlot::SAction::RunAddItemUnlessHeld(CPlot& plot, const SAction& action)
{
    if (plot._player && !plot._player->HasItem(action.texts[0]))
        plot._player->AddItem(action.texts[0]);
}

void CPlot::SAction::RunBlockLocation(CPlot& plot, const SAction& action)
{
    if (plot._player)
        plot._player->BlockLocation(action.texts[0]);
}

void CPlot::SAction::RunSetNextLocation(CPlot& plot, const SAction& action)
{
    if (plot._player)
        plot._player->SetNextLocation(action.texts[0], static_cast<unsigned int>(action.number));
}

void CPlot::SAction::RunSaveLocations(CPlot& plot, const SAction&)
{
    if (plot._player)
        plot._player->SaveLocations();
}

void CPlot::SAction::RunSetCanRollLocations(CPlot& plot, const SAction& action)
{
    if (plot._player)
        plot._player->SetCanRollLocations(action.flag);
}

void CPlot::SAction::RunRemoveExhaustion(CPlot& plot, const SAction&)
{
    if (plot._player)
        plot._player->RemoveExhaustion();
}

void CPlot::SAction::RunFightImpossibleOdds(CPlot& plot, const SAction&)
{
    plot.FightImpossibleOdds();
}

void CPlot::SAction::RunForgetDefeatLessons(CPlot& plot, const SAction&)
{
    plot._taughtDefeat = false;
    plot._taughtSkillPlacement = false;
}

bool CPlot::SAction::MovesStepOn() const
{
    if (run == &RunFight || run == &RunMultiFight)
        return flag;
    return run == &QueueEvent<CAdvancePlotStepEvent> || run == &RunMoveOn || run == &RunStoryDialogue;
}
