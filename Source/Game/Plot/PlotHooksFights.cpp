#include <algorithm>

#include "Base/Director.h"
#include "Events/EncounterEvents.h"
#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/CharacterSlotType.h"
#include "GUI/Widgets/CombatSkillButton.h"
#include "GUI/Widgets/EmptyPanelWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Game/GameManager.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/Utils.h"

// The story's part in a fight: the fights it wins and loses, the replay of a lost story fight, and
// the first fight's own lessons.

namespace
{

CEventSystemBase* EncounterQueue()
{
    return CEventSystem<CEncounterEventSystem>::GetInstance();
}

std::string Text(const char* key)
{
    return CLocalizationSystem::GetInstance()->Get(key);
}

template <class TEvent>
void Encounter()
{
    EncounterQueue()->Enqueue(new TEvent());
}

void EncounterBubble(const char* key, const cocos2d::Vec2& position)
{
    auto* event = new CEncounterBubbleEvent();
    event->Position = position;
    event->Text = Text(key);
    event->Modal = true;
    EncounterQueue()->Enqueue(event);
}

void EncounterArrowBubble(const char* key, const cocos2d::Vec2& position, const cocos2d::Vec2& target,
                          bool closeOnTouch, ARROW arrow = ARROW_ABOVE, float lineWidth = 900.0f)
{
    auto* event = new CEncounterBubbleArrowEvent();
    event->Position = position;
    event->FirstArrowTarget = target;
    event->SecondArrowTarget = GetDefaultScreenPosition();
    event->Text = Text(key);
    event->FirstArrow = arrow;
    event->SecondArrow = ARROW_NONE;
    event->Modal = closeOnTouch;
    event->LineWidth = lineWidth;
    EncounterQueue()->Enqueue(event);
}

void SwapCharacter(const char* character, const char* node)
{
    auto* event = new CSwapCharacterEvent();
    event->Character = character;
    event->CharacterNode = node;
    event->Slot = static_cast<ECharacterSlot>(0);
    EncounterQueue()->Enqueue(event);
}

void FinishEncounter(bool victory, bool skipAnimation)
{
    auto* event = new CFinishEncounterEvent();
    event->Victory = victory;
    event->SkipAnimation = skipAnimation;
    EncounterQueue()->Enqueue(event);
}

// The enemy's stats panel: the prompts about it stand beside it at the right edge of the screen.
struct SEnemyStats
{
    cocos2d::Vec2 position;
    // The panel's lower and upper edges, in the same space as the position.
    float bottom;
    float top;
};

SEnemyStats EnemyStatsOf(CMainScene* scene)
{
    cocos2d::Node* root = scene->GetEnemyStatsWidget()->GetRootNode();
    cocos2d::Node* panel = root->getChildByName("Panel");
    const cocos2d::Vec2 position = root->getPosition();
    if (panel == nullptr)
        return {position, position.y, position.y};
    const cocos2d::Rect box = panel->getBoundingBox();
    return {position, position.y + box.getMinY(), position.y + box.getMaxY()};
}

const float kArrowRoom = CTextBubbleWidget::ARROW_ROOM;
// What a bubble keeps clear of the window's edges.
const float kEdgeMargin = 24.0f;

// Under the stats, pointing up at them, when the bubble fits there; otherwise over them, pointing
// down, so that the whole bubble stays inside the window.
void EnemyStatsArrowBubble(CMainScene* scene, const char* key)
{
    const SEnemyStats stats = EnemyStatsOf(scene);
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    const cocos2d::Size bubble = GetDynamicBubbleSize(Text(key), 900.0f);
    cocos2d::Vec2 at(visible.width - 0.5f * bubble.width - kEdgeMargin,
                     stats.bottom - kArrowRoom - 0.5f * bubble.height);
    ARROW arrow = ARROW_ABOVE;
    if (at.y - 0.5f * bubble.height < kEdgeMargin)
    {
        at.y = stats.top + kArrowRoom + 0.5f * bubble.height;
        arrow = ARROW_BELOW;
    }
    EncounterArrowBubble(key, at, stats.position, true, arrow);
}

cocos2d::Vec2 ThirdSkillButton(CMainScene* scene)
{
    return scene->GetEncounterWidget()->GetCombatSkillButton(2)->GetRootNode()->getPosition();
}

// The row of skill buttons: the middle of the row and its upper edge, in the space of the buttons'
// positions.
struct SSkillRow
{
    cocos2d::Vec2 middle;
    float top;
};

SSkillRow SkillRowOf(CMainScene* scene)
{
    CEncounterWidget* encounter = scene->GetEncounterWidget();
    const cocos2d::Vec2 first = encounter->GetCombatSkillButton(0)->GetRootNode()->getPosition();
    const cocos2d::Vec2 last = ThirdSkillButton(scene);
    SSkillRow row{(first + last) * 0.5f, std::max(first.y, last.y)};
    if (cocos2d::Node* panel = encounter->GetCombatSkillButton(2)->GetChildByName("Panel"))
        row.top += panel->getBoundingBox().getMaxY();
    return row;
}

// The skills prompt is narrower than the others, so that over the buttons it stays between the
// two figures.
const float kSkillsPromptLineWidth = 800.0f;

// Over the skill buttons, pointing down at the middle of their row: below them the two stats
// panels leave no room, and the prompt must cover neither the buttons nor the numbers.
void SkillsArrowBubble(CMainScene* scene, const char* key)
{
    const SSkillRow row = SkillRowOf(scene);
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    const cocos2d::Size bubble = GetDynamicBubbleSize(Text(key), kSkillsPromptLineWidth);
    cocos2d::Vec2 at(row.middle.x, row.top + kArrowRoom + 0.5f * bubble.height);
    at.y = std::min(at.y, visible.height - kEdgeMargin - 0.5f * bubble.height);
    EncounterArrowBubble(key, at, row.middle, false, ARROW_BELOW, kSkillsPromptLineWidth);
}

} // namespace

// Fights won.

void CPlot::OnCombatWon(const std::string& enemyName)
{
    // A story fight's win always finishes its step and is a save point.
    if (_restartOnLoss)
    {
        _restartOnLoss = false;
        AdvanceStep();
        SaveOnStepUpdate();
    }
    switch (_chapter)
    {
    case TutorialChapter:
        OnCombatWonTutorial();
        return;
    case 1:
        if (_step == 6)
        {
            QueueBeats({{BEAT_QUEST_COMPLETED, "QuestGryphon"}});
            TriggerStoryDialogue("C108GryphonKilled");
            return;
        }
        if (_step == 9)
        {
            // Winning against the goddess is the alternate ending.
            if (enemyName == "TheLadyOfTheWelkin")
                QueueBeats({{BEAT_QUEST_COMPLETED, "QuestGoddess"},
                            {BEAT_BUBBLE, "PLOT_ALTERNATE_ENDING"},
                            {BEAT_PlayCredits},
                            {BEAT_SET_CHAPTER, "", 8},
                            {BEAT_NextLocation},
                            {BEAT_BUBBLE, "GAME_FINISHED_MESSAGE"},
                            {BEAT_PROGRESS_ACHIEVEMENT, "AchievementEndingAlternate"},
                            {BEAT_UnlockLocationMusic},
                            {BEAT_LockLoopingMusic}});
            return;
        }
        // The rest of the chapter's rows are scenes of the common table.
        break;
    case 2:
        OnCombatWonSpecialOutcome();
        return;
    case 4:
        OnCombatWonFrogKing();
        return;
    case 5:
        if (_step >= 2 && _step <= 6)
        {
            OnCombatWonFey(enemyName);
            return;
        }
        if (_step == 34)
        {
            QueueBeats({{BEAT_DIALOG, "C531CasparosChat"}});
            FightImpossibleOdds();
            return;
        }
        break;
    default:
        break;
    }
    OnCombatWonScene();
}

void CPlot::OnCombatWonTutorial()
{
    switch (_step)
    {
    case 0:
        QueueBeats({{BEAT_BUBBLE, "TUTORIAL_SKILLS_2"},
                    {BEAT_BUBBLE, "TUTORIAL_SKILLS_3"},
                    {BEAT_AdvanceStep},
                    {BEAT_BUBBLE, "TUTORIAL_MORE_MONSTERS"},
                    {BEAT_ENCOUNTER, "ShamblingSkeleton", 0, false}});
        return;
    case 1:
        QueueBeats({{BEAT_AdvanceStep},
                    {BEAT_BUBBLE, "POPUP_TEXT_LOCATION_MONSTER"},
                    {BEAT_ENCOUNTER, "FeebleWraith", 0, false}});
        return;
    case 2:
        QueueBeats({{BEAT_AdvanceStep}, {BEAT_DIALOG, "P01MeetVavizovu"}});
        // The tutorial's two next destinations are fixed and the player may not roll others.
        _player->SetNextLocation("TutorialStoneRing", 0);
        _player->SetNextLocation("TutorialFabledBattlefield", 1);
        _player->SaveLocations();
        _player->SetCanRollLocations(false);
        QueueBeats({{BEAT_ReturnToExploration}});
        return;
    default:
        return;
    }
}

void CPlot::OnCombatWonSpecialOutcome()
{
    if (!_specialOutcome)
        return;
    _specialOutcome = false;
    switch (_step)
    {
    case 4:
        QueueBeats({{BEAT_DIALOG, "C206CairnsCleared"}, {BEAT_MOVE_ON}});
        return;
    case 7:
        QueueBeats({{BEAT_ITEM_FOUND, "CreationMythScroll", 0, true},
                    {BEAT_DIALOG, "C210CreationMythScroll"},
                    {BEAT_QUEST_RECEIVED, "QuestScroll"},
                    {BEAT_MOVE_ON}});
        return;
    case 12:
    {
        auto* chest = new CMultipleItemsFoundEvent();
        for (const char* item : {"BronzeChoker", "AncientCoin", "PlainRing"})
            chest->Items.push_back(_gameManager != nullptr ? _gameManager->GetItemsManager()->Get(item) : nullptr);
        CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(chest);
        QueueBeats({{BEAT_BUBBLE, "PLOT_CHAPTER_2_CHEST"},
                    {BEAT_DIALOG, "C216MeetCasparos"},
                    {BEAT_QUEST_COMPLETED, "QuestCasparos1"},
                    {BEAT_QUEST_COMPLETED, "QuestExplore"},
                    {BEAT_QUEST_RECEIVED, "QuestCasparos2"},
                    {BEAT_QUEST_RECEIVED, "QuestFindSafety"},
                    {BEAT_BLOCK_LOCATION, "InnLocation"},
                    {BEAT_REMOVE_EXTRA_LOCATION, "BlightedSepulcher", 1},
                    {BEAT_MOVE_ON}});
        return;
    }
    default:
        return;
    }
}

void CPlot::OnCombatWonFrogKing()
{
    if (!_specialOutcome)
        return;
    _specialOutcome = false;
    if (_step != 6 && _step != 7)
        return;
    AdvanceStep();
    AdvanceStep();
    SaveOnStepUpdate();
    // From step 7 the pirates' hideout is already known.
    if (_step == 9)
        QueueBeats({{BEAT_ADD_EXTRA_LOCATION, "RiverPirateHideout", 2}});
    QueueBeats({{BEAT_BUBBLE, "PLOT_CHAPTER_4_FROG_KING_KILLED"}, {BEAT_QUEST_COMPLETED, "QuestFrogKing"}});
    // The rich draw is made first.
    std::vector<CItem*> rich = GetFrogKingLoot(true);
    std::vector<CItem*> valuables = GetFrogKingLoot(false);
    for (std::vector<CItem*>* loot : {&rich, &valuables})
    {
        auto* event = new CMultipleItemsFoundEvent();
        event->Items = *loot;
        CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(event);
    }
    QueueBeats({{BEAT_NextLocation}});
}

void CPlot::OnCombatWonFey(const std::string& enemyName)
{
    CEnemy* enemy = _gameManager != nullptr ? _gameManager->GetEnemiesManager()->Get(enemyName) : nullptr;
    if (enemy == nullptr || !enemy->IsType(ENEMY_TYPE_ELF))
        return;
    _specialOutcome = false;
    AdvanceStep();
    SaveOnStepUpdate();
    // The fifth fey hunter falls at step 7; the others send the player on.
    if (_step == 7)
        QueueBeats({{BEAT_QUEST_COMPLETED, "QuestFeySpirits"},
                    {BEAT_DIALOG, "C503FeyKilled"},
                    {BEAT_AdvanceStep},
                    {BEAT_QUEST_RECEIVED, "QuestImmortalWarrior1"},
                    {BEAT_QUEST_RECEIVED, "QuestMountainPass"},
                    {BEAT_MOVE_ON}});
    else if (_step < 7)
        QueueBeats({{BEAT_ResetLocations}, {BEAT_NextLocation}});
}

void CPlot::OnCombatWonScene()
{
    static const SStoryBeat nights[] = {
        {BEAT_ShowBlackout}, {BEAT_CAPTION, "PLOT_CAPTION_ONE_DAY"}, {BEAT_HideCaption}, {BEAT_HideBlackout}};
    // The rows whose beats depend on nothing but the chapter and step after the step advance.
    static const std::vector<SStoryRow> rows = {
        SceneRow(1, 1, 1,
                 {{BEAT_BUBBLE, "PLOT_CHAPTER_1_BRAWL_WON"},
                  {BEAT_QUEST_COMPLETED, "QuestBrawl"},
                  {BEAT_ShowBlackout},
                  {BEAT_FadeOutMusic},
                  {BEAT_CAPTION, "PLOT_CAPTION_NEXT_DAY"},
                  {BEAT_HideCaption},
                  {BEAT_DIALOG, "C102MeetEstie"},
                  {BEAT_QUEST_RECEIVED, "QuestHazelhedge"},
                  {BEAT_AdvanceStep},
                  {BEAT_NextLocation}}),
        SceneRow(3, 10, 10,
                 {{BEAT_AdvanceStep},
                  {BEAT_DIALOG, "C310BBandits"},
                  {BEAT_SPECIAL_EXPLORATION, "BanditStronghold"},
                  {BEAT_DIALOG, "C311BanditLookout"},
                  {BEAT_ENCOUNTER, "BanditLookoutEnemy", 0, true}}),
        SceneRow(3, 12, 12,
                 {{BEAT_BUBBLE, "PLOT_CHAPTER_3_BRIGAND_DEN"},
                  {BEAT_DIALOG, "C312BanditStronghold"},
                  {BEAT_CROSS_FADE_MUSIC, "BattleTheme2.ogg", 0, true},
                  {BEAT_ENCOUNTER, "BanditLeaderEnemy", 0, true}}),
        SceneRow(3, 13, 13,
                 {{BEAT_CROSS_FADE_MUSIC, "SanctuaryTheme.ogg", 0, false},
                  {BEAT_UnlockLocationMusic},
                  {BEAT_BUBBLE, "PLOT_CHAPTER_3_BANDITS_DEFEATED"},
                  {BEAT_BUBBLE, "PLOT_CHAPTER_3_SANCTUARY_RETURN"},
                  {BEAT_ShowBlackout},
                  {BEAT_CHANGE_LOCATION, "CultSanctuary"},
                  {BEAT_HideBlackout},
                  {BEAT_DIALOG, "C313CutYourHair"},
                  {BEAT_ShowBlackout},
                  {BEAT_HideBlackout},
                  {BEAT_BUBBLE, "PLOT_CHAPTER_3_LEAVE_SANCTUARY"},
                  {BEAT_ITEM_FOUND, "AcolytesHair", 0, true},
                  {BEAT_QUEST_COMPLETED, "QuestHair"},
                  {BEAT_REMOVE_EXTRA_LOCATION, "SanctuaryPath", 2},
                  {BEAT_MOVE_ON}}),
        SceneRow(3, 17, 17,
                 {{BEAT_QUEST_COMPLETED, "QuestCrow"},
                  {BEAT_DIALOG, "C318UrtanaKill"},
                  {BEAT_AdvanceChapter},
                  {BEAT_START_CHAPTER, "", 4}}),
        SceneRow(5, 16, 16,
                 {{BEAT_DIALOG, "C512CampingStart"},
                  {BEAT_QUEST_RECEIVED, "QuestImmortalWarrior3"},
                  nights[0],
                  nights[1],
                  nights[2],
                  nights[3],
                  {BEAT_DIALOG, "C513Camping1"}}),
        SceneRow(5, 17, 17, {nights[0], nights[1], nights[2], nights[3], {BEAT_DIALOG, "C514Camping2"}}),
        SceneRow(5, 18, 18, {nights[0], nights[1], nights[2], nights[3], {BEAT_DIALOG, "C515Camping3"}}),
        SceneRow(5, 19, 19,
                 {nights[0],
                  nights[1],
                  nights[2],
                  nights[3],
                  {BEAT_DIALOG, "C516BascaruInTheWastes"},
                  {BEAT_QUEST_COMPLETED, "QuestImmortalWarrior3"},
                  {BEAT_QUEST_RECEIVED, "QuestLeaveWastes"},
                  {BEAT_BLOCK_LOCATION, "CursedMountainPass"},
                  {BEAT_MOVE_ON}}),
        SceneRow(5, 30, 30, {{BEAT_DIALOG, "C527Besieged1"}, {BEAT_ENCOUNTER, "OtherworldlyMenace", 0, true}}),
        SceneRow(5, 31, 31, {{BEAT_DIALOG, "C528Besieged2"}, {BEAT_ENCOUNTER, "CultistOfCasparos", 0, true}}),
        SceneRow(5, 32, 32,
                 {{BEAT_ShowBlackout},
                  {BEAT_LockLoopingMusic},
                  {BEAT_CAPTION, "PLOT_CHAPTER_5_CAPTION_SKIRMISHES"},
                  {BEAT_HideCaption},
                  {BEAT_CHANGE_LOCATION, "InnLocation"},
                  {BEAT_HideBlackout},
                  {BEAT_DIALOG, "C529MagicTrick"},
                  {BEAT_MULTI_ENCOUNTER, "UnholyLurker OtherworldlyMenace", 0, true}}),
        SceneRow(5, 33, 33,
                 {{BEAT_DIALOG, "C530Besieged3"},
                  {BEAT_MULTI_ENCOUNTER, "UnholyLurker OtherworldlyMenace CultistOfCasparos", 0, true}}),
        SceneRow(6, 18, 18,
                 {{BEAT_REMOVE_EXTRA_LOCATION, "CabalHideaway", 2},
                  {BEAT_DIALOG, "C615InTheTent"},
                  {BEAT_QUEST_COMPLETED, "QuestSubject"},
                  {BEAT_SPECIAL_EXPLORATION, "WitchsDen"},
                  {BEAT_DIALOG, "C616AssemblingTheDevice"},
                  {BEAT_QUEST_COMPLETED, "QuestMemory"},
                  {BEAT_QUEST_RECEIVED, "QuestImmortalWarrior4"},
                  {BEAT_BLOCK_LOCATION, "CursedMountainPass"},
                  {BEAT_MOVE_ON}}),
        SceneRow(6, 22, 22,
                 {{BEAT_ShowBlackout},
                  {BEAT_CHANGE_LOCATION, "InnLocation"},
                  {BEAT_HideBlackout},
                  {BEAT_DIALOG, "C620Reunion"},
                  {BEAT_CROSS_FADE_MUSIC, "CasparosTheme.ogg", 0, false},
                  {BEAT_FORCE_LOCATION, "RampartsBattlefield"},
                  {BEAT_DIALOG, "C621CasparosFight"},
                  {BEAT_ENCOUNTER, "CasparosEnemy", 0, true}}),
        SceneRow(6, 23, 23,
                 {{BEAT_QUEST_COMPLETED, "QuestCasparos3"},
                  {BEAT_ShowBlackout},
                  {BEAT_CHANGE_LOCATION, "InnLocation"},
                  {BEAT_HideBlackout},
                  {BEAT_DIALOG, "C622CasparosKilled"},
                  {BEAT_QUEST_COMPLETED, "QuestSaveEstie"},
                  {BEAT_QUEST_RECEIVED, "QuestCohorts"},
                  {BEAT_QUEST_RECEIVED, "QuestSanctuary2"},
                  {BEAT_MOVE_ON}}),
        SceneRow(7, 5, 5, {{BEAT_DIALOG, "E03VolsicsMemory2"}, {BEAT_ENCOUNTER, "RavenousSpecter", 0, true}}),
        SceneRow(7, 6, 6, {{BEAT_DIALOG, "E04VolsicsMemory3"}, {BEAT_ENCOUNTER, "RavenousSpecter", 0, true}}),
        SceneRow(7, 7, 7,
                 {{BEAT_DIALOG, "E05VolsicsMemory4"},
                  {BEAT_REMOVE_EXTRA_LOCATION, "SeatImmortalWarrior", 3},
                  {BEAT_MOVE_ON}}),
        SceneRow(7, 9, 9,
                 {{BEAT_DIALOG, "E07VrasugaKilled"},
                  {BEAT_ShowBlackout},
                  {BEAT_CAPTION, "PLOT_CAPTION_TIME_SOME"},
                  {BEAT_HideCaption},
                  {BEAT_REMOVE_EXTRA_LOCATION, "EyeOfTheWorld", 3},
                  {BEAT_CHANGE_LOCATION, "CultSanctuary"},
                  {BEAT_AdvanceStep},
                  {BEAT_CHANGE_RING, "", 2},
                  {BEAT_HideBlackout},
                  {BEAT_DIALOG, "E08Ending"},
                  {BEAT_HideBlackout},
                  {BEAT_AdvanceChapter},
                  {BEAT_ResetLocations},
                  {BEAT_NextLocation},
                  {BEAT_BUBBLE, "GAME_FINISHED_MESSAGE"},
                  {BEAT_UnlockLocationMusic},
                  {BEAT_LockLoopingMusic}}),
    };
    // The special-outcome fights of these steps count only when the story queued them.
    const bool special = (_chapter == 5 && _step == 29) || (_chapter == 6 && _step == 17);
    if (special)
    {
        if (!_specialOutcome)
            return;
        _specialOutcome = false;
        if (_chapter == 5)
            QueueBeats({{BEAT_QUEST_COMPLETED, "QuestSanctuary"},
                        {BEAT_DIALOG, "C526SanctuaryGate"},
                        {BEAT_QUEST_RECEIVED, "QuestCasparos4"},
                        {BEAT_BUBBLE, "PLOT_CHAPTER_5_EVIL_SPIRITS"},
                        {BEAT_ShowBlackout},
                        {BEAT_CHANGE_LOCATION, "CultSanctuary"},
                        {BEAT_HideBlackout},
                        {BEAT_CROSS_FADE_MUSIC, "BattleTheme2.ogg", 0, true},
                        {BEAT_ENCOUNTER, "UnholyLurker", 0, true}});
        else
            QueueBeats({{BEAT_DIALOG, "C614CasparosTaunt"}, {BEAT_ENCOUNTER, "WickedSpirit", 0, true}});
        return;
    }
    if (!RunRows(rows))
        return;
    // The camp nights each end with a fight against a wraith of the wastes.
    if (_chapter == 5 && _step >= 16 && _step <= 18)
        QueueRandomWraithFight();
}

void CPlot::QueueRandomWraithFight()
{
    const std::string wraith = _gameManager != nullptr
                                   ? _gameManager->GetEnemiesManager()->GetRandomEnemyName(ENEMY_TYPE_WRAITH)
                                   : std::string();
    QueueBeats({{BEAT_ENCOUNTER, wraith.c_str(), 0, true}});
}

// Fights lost and replayed.

bool CPlot::OnEnemyDefeated(const std::string& enemyName)
{
    if (_chapter == TutorialChapter && _step == 10 && enemyName == "TutorialLich")
    {
        SwapCharacter("Vavizovu", "VavizovuNodeInverted");
        auto* speech = new CCharacterSpeakEvent();
        speech->Character = "enemy";
        speech->CharacterNode = "LichNode";
        speech->TextKey = "TUTORIAL_LICH_VICTORY";
        speech->Slot = static_cast<ECharacterSlot>(1);
        EncounterQueue()->Enqueue(speech);
        auto* blast = new CSetSkillAnimEvent();
        blast->AnimName = "EnemyDarkblastSkillAnim";
        blast->SoundEffect = "Spellbomb1.ogg";
        blast->EnemySkill = true;
        EncounterQueue()->Enqueue(blast);
        Encounter<CShowSkillAnimEvent>();
        SwapCharacter("PlayerCharacter", "PlayerTutorialNode");
        _player->RemoveEffect("VavizovuRestorationEffect");
        QueueBeats({{BEAT_DIALOG, "P03VavizovuDies"},
                    {BEAT_SPECIAL_EXPLORATION, "TreasureTrove"},
                    {BEAT_BUBBLE, "PLOT_TREASURE_TROVE"},
                    {BEAT_ITEM_FOUND, "Aeternus", 0, true},
                    {BEAT_QUEST_RECEIVED, "QuestReachSafety"},
                    {BEAT_LOW_BUBBLE, "TUTORIAL_ACHIEVEMENTS_1"},
                    {BEAT_ShowBottomPanel},
                    {BEAT_UnlockAchievements},
                    {BEAT_LOW_BUBBLE, "TUTORIAL_ACHIEVEMENTS_2"},
                    {BEAT_MOVE_ON}});
        Encounter<CHideEnemyEvent>();
        FinishEncounter(true, true);
        return true;
    }
    const bool gryphon = _chapter == 1 && _step == 5 && enemyName == "Gryphon";
    const bool goddess = _chapter == 1 && _step == 9 && enemyName == "TheLadyOfTheWelkin";
    if (gryphon)
        Encounter<CEncounterLockLoopingMusicEvent>();
    if (goddess)
        Encounter<CHideEncounterDarkScreenEvent>();
    if (gryphon || goddess)
        return false;
    // The fights that end only when the player strikes the last blow.
    const bool casparos = _chapter == 6 && _step == 22 && enemyName == "CasparosEnemy";
    const bool killButton = (_chapter == 3 && _step == 12 && enemyName == "BanditLeaderEnemy") ||
                            (_chapter == 3 && _step == 16 && enemyName == "UrtanaTheWitch") ||
                            (_chapter == 4 && (_step == 6 || _step == 7) && enemyName == "FrogKing") || casparos;
    if (!killButton)
        return false;
    if (casparos)
        Encounter<CEncounterLockLoopingMusicEvent>();
    Encounter<CEncounterKillButtonEvent>();
    return true;
}

bool CPlot::OnPlayerDefeated(const std::string& enemyName)
{
    // Losing to the goddess is the story's ordinary road into chapter 2.
    if (_chapter == 1 && _step == 9 && enemyName == "TheLadyOfTheWelkin")
    {
        Encounter<CHidePlayerEvent>();
        Encounter<CEncounterFadeOutMusicEvent>();
        EncounterBubble("PLOT_CHAPTER_1_FINALE", GetDefaultScreenPosition());
        Encounter<CHideEncounterDarkScreenEvent>();
        FinishEncounter(false, true);
        QueueBeats({{BEAT_AdvanceChapter}, {BEAT_START_CHAPTER, "", 2}});
        return true;
    }
    // The endless host of the sanctuary cannot be beaten.
    if (_chapter == 5 && _step == 34)
    {
        Encounter<CHidePlayerEvent>();
        EncounterBubble("PLOT_CHAPTER_5_DEFEAT_1", GetDefaultScreenPosition());
        EncounterBubble("PLOT_CHAPTER_5_DEFEAT_2", GetDefaultScreenPosition());
        FinishEncounter(false, true);
        QueueBeats({{BEAT_ClearMusicOverride},
                    {BEAT_FadeOutMusic},
                    {BEAT_LockLocationMusic},
                    {BEAT_ShowBlackout},
                    {BEAT_CAPTION, "PLOT_CAPTION_SOME_DAYS"},
                    {BEAT_HideCaption},
                    {BEAT_CHANGE_LOCATION, "InnLocation"},
                    {BEAT_HideBlackout},
                    {BEAT_DIALOG, "C532WakingUp"},
                    {BEAT_QUEST_RECEIVED, "QuestDescend"},
                    {BEAT_AdvanceStep},
                    {BEAT_ResetLocations},
                    {BEAT_REMOVE_EXTRA_LOCATION, "CultSanctuary", 2},
                    {BEAT_NextLocation}});
        return true;
    }
    return false;
}

void CPlot::OnCombatLost(const std::string&)
{
    if (_restartOnLoss)
    {
        // The special-outcome flag is left for the fight that follows.
        QueueBeats({{BEAT_RestartPopup}});
        _restartOnLoss = false;
        return;
    }
    if (!_specialOutcome)
        return;
    _specialOutcome = false;
    if (_chapter == TutorialChapter && _step == 7)
    {
        if (_taughtDefeat)
            return;
        QueueBeats({{BEAT_BUBBLE, "TUTORIAL_DEFEAT"},
                    {BEAT_SKILL_LEARNED, "Doom", 3},
                    {BEAT_SKILL_LEARNED, "Furor", 3},
                    {BEAT_AdvanceStep},
                    {BEAT_ShowBottomPanel},
                    {BEAT_TutorialSkills}});
        Teach("TaughtDefeat", _taughtDefeat);
        return;
    }
    // The special-outcome fights whose loss lets the story go on.
    static const std::vector<SStoryRow> rows = {
        SceneRow(2, 4, 4, {{BEAT_NextLocation}}),
        SceneRow(2, 7, 7, {{BEAT_NextLocation}}),
        SceneRow(2, 12, 12, {{BEAT_UnlockLocationMusic}, {BEAT_NextLocation}}),
        SceneRow(4, 6, 7, {{BEAT_NextLocation}}),
        SceneRow(5, 2, 6, {{BEAT_NextLocation}}),
        SceneRow(5, 29, 29, {{BEAT_FadeOutMusic}, {BEAT_UnlockLocationMusic}, {BEAT_NextLocation}}),
        SceneRow(6, 17, 17, {{BEAT_UnlockLocationMusic}, {BEAT_NextLocation}}),
    };
    RunRows(rows);
}

void CPlot::OnReplayCombat()
{
    // The story fight of the step, again with the restart popup on a loss.
    static const std::vector<SStoryRow> rows = {
        SceneRow(1, 0, 0, {{BEAT_ENCOUNTER, "BarPatron", 0, true}}),
        SceneRow(1, 5, 5, {{BEAT_ENCOUNTER, "Gryphon", 0, true}}),
        SceneRow(3, 9, 10, {{BEAT_MULTI_ENCOUNTER, "Brigand1Enemy Brigand2Enemy", 0, true}}),
        // The lookout's fight starts once the step has moved on to 11; its replay is that fight too.
        SceneRow(3, 11, 11, {{BEAT_ENCOUNTER, "BanditLookoutEnemy", 0, true}}),
        SceneRow(3, 12, 12, {{BEAT_ENCOUNTER, "BanditLeaderEnemy", 0, true}}),
        SceneRow(3, 16, 16, {{BEAT_ENCOUNTER, "UrtanaTheWitch", 0, true}}),
        SceneRow(5, 15, 15, {{BEAT_MULTI_ENCOUNTER, "Wraith LesserWraith FeebleWraith", 0, true}}),
        SceneRow(5, 29, 29, {{BEAT_ENCOUNTER, "UnholyLurker", 0, true}}),
        SceneRow(5, 30, 30, {{BEAT_ENCOUNTER, "OtherworldlyMenace", 0, true}}),
        SceneRow(5, 31, 31, {{BEAT_ENCOUNTER, "CultistOfCasparos", 0, true}}),
        SceneRow(5, 32, 32, {{BEAT_MULTI_ENCOUNTER, "UnholyLurker OtherworldlyMenace", 0, true}}),
        SceneRow(5, 33, 33, {{BEAT_MULTI_ENCOUNTER, "UnholyLurker OtherworldlyMenace CultistOfCasparos", 0, true}}),
        SceneRow(6, 17, 17, {{BEAT_ENCOUNTER, "WickedSpirit", 0, true}}),
        SceneRow(6, 21, 21, {{BEAT_ENCOUNTER, "DarkOne", 0, true}}),
        SceneRow(6, 22, 22, {{BEAT_ENCOUNTER, "CasparosEnemy", 0, true}}),
        SceneRow(7, 4, 6, {{BEAT_ENCOUNTER, "RavenousSpecter", 0, true}}),
        SceneRow(7, 8, 8, {{BEAT_ENCOUNTER, "VrasugaEnemy", 0, true}}),
    };
    // The camp nights draw a new wraith each time.
    if (_chapter == 5 && _step >= 16 && _step <= 18)
        QueueRandomWraithFight();
    else
        RunRows(rows);
}

void CPlot::FightImpossibleOdds()
{
    std::vector<std::string> host;
    for (int wave = 0; wave < 33; ++wave)
        for (const char* enemy : {"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"})
            host.push_back(enemy);
    auto* event = new CStartMultiEncounterEvent();
    event->EnemyNames = std::move(host);
    event->RestartOnLoss = false;
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(event);
}

std::vector<CItem*> CPlot::GetFrogKingLoot(bool rich)
{
    std::vector<CItem*> loot;
    CItemsManager* items = _gameManager != nullptr ? _gameManager->GetItemsManager() : nullptr;
    for (int draw = 0; draw < 3; ++draw)
    {
        if (items == nullptr)
        {
            loot.push_back(nullptr);
            continue;
        }
        if (rich)
            loot.push_back(items->GetRandomItem(draw < 2 ? 2 : 3, ITEM_TYPE_USABLE));
        else
            loot.push_back(items->GetRandomItem(std::rand() % 3 + 1, ITEM_TYPE_VALUABLE));
    }
    return loot;
}

// The combat tutorial.

void CPlot::OnEncounterStart(const std::string&, bool formidable)
{
    if (_taughtFormidable || !formidable)
        return;
    Teach("TaughtFormidable", _taughtFormidable);
    EncounterBubble("TUTORIAL_FORMIDABLE_1", GetDefaultScreenPosition());
    if (_mainScene != nullptr)
        EnemyStatsArrowBubble(_mainScene, "TUTORIAL_FORMIDABLE_2");
}

void CPlot::OnPlayerTurnStart()
{
    // The prompt comes back at every turn until a skill button is pressed.
    if (_chapter != TutorialChapter || _step != 0 || _skillsPromptDismissed || _mainScene == nullptr)
        return;
    SkillsArrowBubble(_mainScene, "TUTORIAL_SKILLS_1");
}

void CPlot::OnCombatSkillButton(unsigned int)
{
    if (_chapter != TutorialChapter || _step != 0 || _skillsPromptDismissed)
        return;
    if (_mainScene != nullptr)
        _mainScene->GetTextBubbleWidget()->Hide();
    _skillsPromptDismissed = true;
}

void CPlot::OnCombatSkillUsed(const std::string& skillName)
{
    if (!_taughtFuror && skillName == "Furor")
    {
        Teach("TaughtFuror", _taughtFuror);
        EncounterBubble("TUTORIAL_FUROR_1", GetDefaultScreenPosition());
        EncounterBubble("TUTORIAL_FUROR_2", GetDefaultScreenPosition());
    }
    if (_chapter != TutorialChapter || _step != 0 || _statsPromptShown)
        return;
    if (_mainScene != nullptr)
    {
        _mainScene->GetEncounterWidget()->GetSkillButtonsBackground()->HideGlow();
        EncounterBubble("TUTORIAL_STATS_1",
                        cocos2d::Vec2(ThirdSkillButton(_mainScene).x, GetDefaultScreenPosition().y));
        _mainScene->GetEnemyStatsWidget()->ShowGlow();
        EnemyStatsArrowBubble(_mainScene, "TUTORIAL_STATS_2");
    }
    _statsPromptShown = true;
}

void CPlot::OnCombatSkillFizzled(const std::string&)
{
    if (_taughtFizzle)
        return;
    Teach("TaughtFizzle", _taughtFizzle);
    EncounterBubble("TUTORIAL_FIZZLE", GetDefaultScreenPosition());
}

void CPlot::OnCombatSkillSlotLocked(int)
{
    if (_taughtStupor)
        return;
    Teach("TaughtStupor", _taughtStupor);
    EncounterBubble("TUTORIAL_STUPOR", GetDefaultScreenPosition());
}

void CPlot::OnEnemySkillUsed()
{
    if (_chapter != TutorialChapter || _step != 0 || _enemyStatsPromptShown)
        return;
    EncounterBubble("TUTORIAL_STATS_3", GetDefaultScreenPosition());
    if (_mainScene != nullptr)
        _mainScene->GetEnemyStatsWidget()->HideGlow();
    _enemyStatsPromptShown = true;
}
