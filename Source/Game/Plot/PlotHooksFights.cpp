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
#include "GUI/Widgets/SkillPromptWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Game/GameManager.h"
#include "Game/Plot/PlotAction.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/Utils.h"

using A = CPlot::SAction;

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

// A lesson or a story line told during a fight stands where the skill prompt does (the prompt
// closes for it): at the screen's middle it would lie over the skill buttons, the prompt's figures
// and the foe.
cocos2d::Vec2 FightTalePlace(CMainScene* scene)
{
    CEncounterWidget* encounter = scene != nullptr ? scene->GetEncounterWidget() : nullptr;
    if (encounter == nullptr || encounter->GetSkillPrompt() == nullptr)
        return GetDefaultScreenPosition();
    return encounter->GetSkillPrompt()->GetRootNode()->convertToWorldSpace(cocos2d::Vec2::ZERO);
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

// The stats prompts are as narrow as the foe's side, so that over the stats they stay clear of the
// skill buttons.
const float kStatsPromptLineWidth = 560.0f;

// Under the stats, pointing up at them, when the bubble fits there; otherwise over them, pointing
// down, so that the whole bubble stays inside the window.
void EnemyStatsArrowBubble(CMainScene* scene, const char* key)
{
    const SEnemyStats stats = EnemyStatsOf(scene);
    const cocos2d::Size visible = cocos2d::Director::getInstance()->getVisibleSize();
    const cocos2d::Size bubble = GetDynamicBubbleSize(Text(key), kStatsPromptLineWidth);
    cocos2d::Vec2 at(visible.width - 0.5f * bubble.width - kEdgeMargin,
                     stats.bottom - kArrowRoom - 0.5f * bubble.height);
    ARROW arrow = ARROW_ABOVE;
    if (at.y - 0.5f * bubble.height < kEdgeMargin)
    {
        at.y = stats.top + kArrowRoom + 0.5f * bubble.height;
        arrow = ARROW_BELOW;
    }
    EncounterArrowBubble(key, at, stats.position, true, arrow, kStatsPromptLineWidth);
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
    if (IsStoryFightUnderWay())
    {
        _storyFight.reset();
        AdvanceStep();
        PassOpening();
        SaveWhenAtRest();
    }
    switch (_chapter)
    {
    case TutorialChapter:
        OnCombatWonTutorial();
        return;
    case 1:
        if (_step == 6)
        {
            Play({A::QuestCompleted("QuestGryphon")});
            TriggerStoryDialogue("C108GryphonKilled");
            return;
        }
        if (_step == 9)
        {
            // Winning against the goddess is the alternate ending.
            if (enemyName == "TheLadyOfTheWelkin")
                Play({A::QuestCompleted("QuestGoddess"), A::Bubble("PLOT_ALTERNATE_ENDING"), A::PlayCredits(),
                      A::SetChapter(8), A::NextLocation(), A::Bubble("GAME_FINISHED_MESSAGE"),
                      A::ProgressAchievement("AchievementEndingAlternate"), A::UnlockLocationMusic(),
                      A::LockLoopingMusic()});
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
            Play({A::Dialogue("C531CasparosChat")});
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
        Play({A::Bubble("TUTORIAL_SKILLS_2"), A::Bubble("TUTORIAL_SKILLS_3"), A::AdvanceStep(),
              A::Bubble("TUTORIAL_MORE_MONSTERS"), A::Fight("ShamblingSkeleton", false)});
        return;
    case 1:
        Play({A::AdvanceStep(), A::Bubble("POPUP_TEXT_LOCATION_MONSTER"), A::Fight("FeebleWraith", false)});
        return;
    case 2:
        // The tutorial's two next destinations are fixed and the player may not roll others.
        Play({A::AdvanceStep(), A::Dialogue("P01MeetVavizovu"), A::SetNextLocation("TutorialStoneRing", 0),
              A::SetNextLocation("TutorialFabledBattlefield", 1), A::SaveLocations(), A::SetCanRollLocations(false),
              A::ReturnToExploration()});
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
        Play({A::Dialogue("C206CairnsCleared"), A::MoveOn()});
        return;
    case 7:
        Play({A::ItemFound("CreationMythScroll", true), A::Dialogue("C210CreationMythScroll"),
              A::QuestReceived("QuestScroll"), A::MoveOn()});
        return;
    case 12:
    {
        auto* chest = new CMultipleItemsFoundEvent();
        for (const char* item : {"BronzeChoker", "AncientCoin", "PlainRing"})
            chest->Items.push_back(_gameManager != nullptr ? _gameManager->GetItemsManager()->Get(item) : nullptr);
        CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(chest);
        Play({A::Bubble("PLOT_CHAPTER_2_CHEST"), A::Dialogue("C216MeetCasparos"), A::QuestCompleted("QuestCasparos1"),
              A::QuestCompleted("QuestExplore"), A::QuestReceived("QuestCasparos2"),
              A::QuestReceived("QuestFindSafety"), A::Block("InnLocation"),
              A::RemoveExtraLocation("BlightedSepulcher", 1), A::MoveOn()});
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
    SaveWhenAtRest();
    // From step 7 the pirates' hideout is already known.
    if (_step == 9)
        Play({A::ExtraLocation("RiverPirateHideout", 2)});
    Play({A::Bubble("PLOT_CHAPTER_4_FROG_KING_KILLED"), A::QuestCompleted("QuestFrogKing")});
    // The rich draw is made first.
    std::vector<CItem*> rich = GetFrogKingLoot(true);
    std::vector<CItem*> valuables = GetFrogKingLoot(false);
    for (std::vector<CItem*>* loot : {&rich, &valuables})
    {
        auto* event = new CMultipleItemsFoundEvent();
        event->Items = *loot;
        CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(event);
    }
    Play({A::NextLocation()});
}

void CPlot::OnCombatWonFey(const std::string& enemyName)
{
    CEnemy* enemy = _gameManager != nullptr ? _gameManager->GetEnemiesManager()->Get(enemyName) : nullptr;
    if (enemy == nullptr || !enemy->IsType(ENEMY_TYPE_ELF))
        return;
    _specialOutcome = false;
    AdvanceStep();
    SaveWhenAtRest();
    // The fifth fey hunter falls at step 7; the others send the player on.
    if (_step == 7)
        Play({A::QuestCompleted("QuestFeySpirits"), A::Dialogue("C503FeyKilled"), A::AdvanceStep(),
              A::QuestReceived("QuestImmortalWarrior1"), A::QuestReceived("QuestMountainPass"), A::MoveOn()});
    else if (_step < 7)
        Play({A::ResetLocations(), A::NextLocation()});
}

const std::vector<CPlot::SStoryRow>& CPlot::OnCombatWonSceneRows()
{
    // A night in the camp passes in the dark.
    static const Scene night = {A::ShowBlackout(), A::Caption("PLOT_CAPTION_ONE_DAY"), A::HideBlackout()};
    // The rows whose scenes depend on nothing but the chapter and step after the step advance.
    static const std::vector<SStoryRow> rows = {
        SceneRow(1, 1, 1,
                 {A::Bubble("PLOT_CHAPTER_1_BRAWL_WON"), A::QuestCompleted("QuestBrawl"), A::ShowBlackout(),
                  A::FadeOutMusic(), A::Caption("PLOT_CAPTION_NEXT_DAY"), A::Dialogue("C102MeetEstie"),
                  A::QuestReceived("QuestHazelhedge"), A::AdvanceStep(), A::NextLocation()}),
        SceneRow(3, 10, 10,
                 {A::AdvanceStep(), A::Dialogue("C310BBandits"), A::SpecialExploration("BanditStronghold"),
                  A::Dialogue("C311BanditLookout"), A::Fight("BanditLookoutEnemy", true)}),
        SceneRow(3, 12, 12,
                 {A::Bubble("PLOT_CHAPTER_3_BRIGAND_DEN"), A::Dialogue("C312BanditStronghold"),
                  A::CrossFade("BattleTheme2.ogg", true), A::Fight("BanditLeaderEnemy", true)}),
        SceneRow(3, 13, 13,
                 {A::CrossFade("SanctuaryTheme.ogg", false), A::UnlockLocationMusic(),
                  A::Bubble("PLOT_CHAPTER_3_BANDITS_DEFEATED"), A::Bubble("PLOT_CHAPTER_3_SANCTUARY_RETURN"),
                  A::ShowBlackout(), A::ChangeLocation("CultSanctuary"), A::HideBlackout(),
                  A::Dialogue("C313CutYourHair"), A::ShowBlackout(), A::HideBlackout(),
                  A::Bubble("PLOT_CHAPTER_3_LEAVE_SANCTUARY"), A::ItemFound("AcolytesHair", true),
                  A::QuestCompleted("QuestHair"), A::RemoveExtraLocation("SanctuaryPath", 2), A::MoveOn()}),
        SceneRow(
            3, 17, 17,
            {A::QuestCompleted("QuestCrow"), A::Dialogue("C318UrtanaKill"), A::AdvanceChapter(), A::StartChapter(4)}),
        SceneRow(5, 16, 16,
                 Join({A::Dialogue("C512CampingStart"), A::QuestReceived("QuestImmortalWarrior3")},
                      Join(night, {A::Dialogue("C513Camping1")}))),
        SceneRow(5, 17, 17, Join(night, {A::Dialogue("C514Camping2")})),
        SceneRow(5, 18, 18, Join(night, {A::Dialogue("C515Camping3")})),
        SceneRow(5, 19, 19,
                 Join(night, {A::Dialogue("C516BascaruInTheWastes"), A::QuestCompleted("QuestImmortalWarrior3"),
                              A::QuestReceived("QuestLeaveWastes"), A::Block("CursedMountainPass"), A::MoveOn()})),
        SceneRow(5, 30, 30, {A::Dialogue("C527Besieged1"), A::Fight("OtherworldlyMenace", true)}),
        SceneRow(5, 31, 31, {A::Dialogue("C528Besieged2"), A::Fight("CultistOfCasparos", true)}),
        // The siege falls back to Roth's Inn, where the hero gets his breath back: the last fights
        // come in a row and are replayed without a rest, so a hero who came to the sanctuary worn
        // out by the road could not win them.
        SceneRow(5, 32, 32,
                 {A::ShowBlackout(), A::LockLoopingMusic(), A::Caption("PLOT_CHAPTER_5_CAPTION_SKIRMISHES"),
                  A::ChangeLocation("InnLocation"), A::RemoveExhaustion(), A::HideBlackout(),
                  A::Dialogue("C529MagicTrick"), A::MultiFight({"UnholyLurker", "OtherworldlyMenace"}, true)}),
        SceneRow(5, 33, 33,
                 {A::Dialogue("C530Besieged3"),
                  A::MultiFight({"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"}, true)}),
        SceneRow(6, 18, 18,
                 {A::RemoveExtraLocation("CabalHideaway", 2), A::Dialogue("C615InTheTent"),
                  A::QuestCompleted("QuestSubject"), A::SpecialExploration("WitchsDen"),
                  A::Dialogue("C616AssemblingTheDevice"), A::QuestCompleted("QuestMemory"),
                  A::QuestReceived("QuestImmortalWarrior4"), A::Block("CursedMountainPass"), A::MoveOn()}),
        SceneRow(6, 22, 22,
                 {A::ShowBlackout(), A::ChangeLocation("InnLocation"), A::HideBlackout(), A::Dialogue("C620Reunion"),
                  A::CrossFade("CasparosTheme.ogg", false), A::ForceLocation("RampartsBattlefield"),
                  A::Dialogue("C621CasparosFight"), A::Fight("CasparosEnemy", true)}),
        SceneRow(6, 23, 23,
                 {A::QuestCompleted("QuestCasparos3"), A::ShowBlackout(), A::ChangeLocation("InnLocation"),
                  A::HideBlackout(), A::Dialogue("C622CasparosKilled"), A::QuestCompleted("QuestSaveEstie"),
                  A::QuestReceived("QuestCohorts"), A::QuestReceived("QuestSanctuary2"), A::MoveOn()}),
        SceneRow(7, 5, 5, {A::Dialogue("E03VolsicsMemory2"), A::Fight("RavenousSpecter", true)}),
        SceneRow(7, 6, 6, {A::Dialogue("E04VolsicsMemory3"), A::Fight("RavenousSpecter", true)}),
        SceneRow(7, 7, 7,
                 {A::Dialogue("E05VolsicsMemory4"), A::RemoveExtraLocation("SeatImmortalWarrior", 3), A::MoveOn()}),
        SceneRow(7, 9, 9,
                 {A::Dialogue("E07VrasugaKilled"), A::ShowBlackout(), A::Caption("PLOT_CAPTION_TIME_SOME"),
                  A::RemoveExtraLocation("EyeOfTheWorld", 3), A::ChangeLocation("CultSanctuary"), A::AdvanceStep(),
                  A::ChangeRing(2), A::HideBlackout(), A::Dialogue("E08Ending"), A::HideBlackout(), A::AdvanceChapter(),
                  A::ResetLocations(), A::NextLocation(), A::Bubble("GAME_FINISHED_MESSAGE"), A::UnlockLocationMusic(),
                  A::LockLoopingMusic()}),
    };
    return rows;
}

void CPlot::OnCombatWonScene()
{
    const std::vector<SStoryRow>& rows = OnCombatWonSceneRows();
    // The special-outcome fights of these steps count only when the story queued them.
    const bool special = (_chapter == 5 && _step == 29) || (_chapter == 6 && _step == 17);
    if (special)
    {
        if (!_specialOutcome)
            return;
        _specialOutcome = false;
        if (_chapter == 5)
            Play({A::QuestCompleted("QuestSanctuary"), A::Dialogue("C526SanctuaryGate"),
                  A::QuestReceived("QuestCasparos4"), A::Bubble("PLOT_CHAPTER_5_EVIL_SPIRITS"), A::ShowBlackout(),
                  A::ChangeLocation("CultSanctuary"), A::HideBlackout(), A::CrossFade("BattleTheme2.ogg", true),
                  A::Fight("UnholyLurker", true)});
        else
            Play({A::Dialogue("C614CasparosTaunt"), A::Fight("WickedSpirit", true)});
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
    Play({A::Fight(wraith.c_str(), true)});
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
        Play({A::Dialogue("P03VavizovuDies"), A::SpecialExploration("TreasureTrove"), A::Bubble("PLOT_TREASURE_TROVE"),
              A::ItemFound("Aeternus", true), A::QuestReceived("QuestReachSafety"),
              A::LowBubble("TUTORIAL_ACHIEVEMENTS_1"), A::ShowBottomPanel(), A::UnlockAchievements(),
              A::DeedsLesson(), A::MoveOn()});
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
        EncounterBubble("PLOT_CHAPTER_1_FINALE", FightTalePlace(_mainScene));
        Encounter<CHideEncounterDarkScreenEvent>();
        FinishEncounter(false, true);
        Play({A::AdvanceChapter(), A::StartChapter(2)});
        return true;
    }
    // The endless host of the sanctuary cannot be beaten.
    if (_chapter == 5 && _step == 34)
    {
        Encounter<CHidePlayerEvent>();
        EncounterBubble("PLOT_CHAPTER_5_DEFEAT_1", FightTalePlace(_mainScene));
        EncounterBubble("PLOT_CHAPTER_5_DEFEAT_2", FightTalePlace(_mainScene));
        FinishEncounter(false, true);
        Play({A::ClearMusicOverride(), A::FadeOutMusic(), A::LockLocationMusic(), A::ShowBlackout(),
              A::Caption("PLOT_CAPTION_SOME_DAYS"), A::ChangeLocation("InnLocation"), A::HideBlackout(),
              A::Dialogue("C532WakingUp"), A::QuestReceived("QuestDescend"), A::AdvanceStep(), A::ResetLocations(),
              A::RemoveExtraLocation("CultSanctuary", 2), A::NextLocation()});
        return true;
    }
    return false;
}

const std::vector<CPlot::SStoryRow>& CPlot::OnCombatLostRows()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(2, 4, 4, {A::NextLocation()}),
        SceneRow(2, 7, 7, {A::NextLocation()}),
        SceneRow(2, 12, 12, {A::UnlockLocationMusic(), A::NextLocation()}),
        SceneRow(4, 6, 7, {A::NextLocation()}),
        SceneRow(5, 2, 6, {A::NextLocation()}),
        SceneRow(5, 29, 29, {A::FadeOutMusic(), A::UnlockLocationMusic(), A::NextLocation()}),
        SceneRow(6, 17, 17, {A::UnlockLocationMusic(), A::NextLocation()}),
    };
    return rows;
}

void CPlot::OnCombatLost(const std::string&)
{
    if (IsStoryFightUnderWay())
    {
        // The special-outcome flag is left for the fight that follows.
        Play({A::RestartPopup()});
        _storyFight->stage = SReplayableFight::LOST;
        return;
    }
    if (!_specialOutcome)
        return;
    _specialOutcome = false;
    if (_chapter == TutorialChapter && _step == 7)
    {
        if (_taughtDefeat)
            return;
        Play({A::Bubble("TUTORIAL_DEFEAT"), A::SkillLearned("Doom", 3), A::SkillLearned("Furor", 3), A::AdvanceStep(),
              A::ShowBottomPanel(), A::TutorialSkills()});
        Teach("TaughtDefeat", _taughtDefeat);
        return;
    }
    // The special-outcome fights whose loss lets the story go on.
    const std::vector<SStoryRow>& rows = OnCombatLostRows();
    RunRows(rows);
}

const std::vector<CPlot::SStoryRow>& CPlot::OnReplayCombatRows()
{
    // The story fight of the step, again with the restart popup on a loss.
    static const std::vector<SStoryRow> rows = {
        SceneRow(1, 0, 0, {A::Fight("BarPatron", true)}),
        SceneRow(1, 5, 5, {A::Fight("Gryphon", true)}),
        SceneRow(3, 9, 10, {A::MultiFight({"Brigand1Enemy", "Brigand2Enemy"}, true)}),
        // The lookout's fight starts once the step has moved on to 11; its replay is that fight too.
        SceneRow(3, 11, 11, {A::Fight("BanditLookoutEnemy", true)}),
        SceneRow(3, 12, 12, {A::Fight("BanditLeaderEnemy", true)}),
        SceneRow(3, 16, 16, {A::Fight("UrtanaTheWitch", true)}),
        SceneRow(5, 15, 15, {A::MultiFight({"Wraith", "LesserWraith", "FeebleWraith"}, true)}),
        SceneRow(5, 29, 29, {A::Fight("UnholyLurker", true)}),
        SceneRow(5, 30, 30, {A::Fight("OtherworldlyMenace", true)}),
        SceneRow(5, 31, 31, {A::Fight("CultistOfCasparos", true)}),
        SceneRow(5, 32, 32, {A::MultiFight({"UnholyLurker", "OtherworldlyMenace"}, true)}),
        SceneRow(5, 33, 33, {A::MultiFight({"UnholyLurker", "OtherworldlyMenace", "CultistOfCasparos"}, true)}),
        SceneRow(6, 17, 17, {A::Fight("WickedSpirit", true)}),
        SceneRow(6, 21, 21, {A::Fight("DarkOne", true)}),
        SceneRow(6, 22, 22, {A::Fight("CasparosEnemy", true)}),
        SceneRow(7, 4, 6, {A::Fight("RavenousSpecter", true)}),
        SceneRow(7, 8, 8, {A::Fight("VrasugaEnemy", true)}),
    };
    return rows;
}

void CPlot::OnStoryFightStarted()
{
    // A replay's start must not take the lost tries' tiredness as the first try's.
    if (_storyFight && _storyFight->stage == SReplayableFight::REPLAY_QUEUED)
    {
        _storyFight->stage = SReplayableFight::TRYING;
        return;
    }
    _storyFight.emplace();
    if (_player != nullptr)
        _storyFight->exhaustionBefore = _player->GetExhaustionStacks();
}

void CPlot::OnReplayCombat()
{
    // The story fight of the step, again with the restart popup on a loss.
    const std::vector<SStoryRow>& rows = OnReplayCombatRows();
    // The camp nights draw a new wraith each time.
    if (_chapter == 5 && _step >= 16 && _step <= 18)
    {
        QueueRandomWraithFight();
        return;
    }
    // Each try starts as tired as the first: with every lost try's exhaustion kept, a hero who may
    // not rest between tries (the siege) grew weaker at each one until the fight could not be won.
    if (_storyFight && _player != nullptr)
        _player->LimitExhaustionStacks(_storyFight->exhaustionBefore);
    if (RunRows(rows) && _storyFight)
        _storyFight->stage = SReplayableFight::REPLAY_QUEUED;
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
    EncounterBubble("TUTORIAL_FORMIDABLE_1", FightTalePlace(_mainScene));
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
        EncounterBubble("TUTORIAL_FUROR_1", FightTalePlace(_mainScene));
        EncounterBubble("TUTORIAL_FUROR_2", FightTalePlace(_mainScene));
    }
    if (_chapter != TutorialChapter || _step != 0 || _statsPromptShown)
        return;
    if (_mainScene != nullptr)
    {
        _mainScene->GetEncounterWidget()->GetSkillButtonsBackground()->HideGlow();
        EncounterBubble("TUTORIAL_STATS_1", FightTalePlace(_mainScene));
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
    EncounterBubble("TUTORIAL_FIZZLE", FightTalePlace(_mainScene));
}

void CPlot::OnCombatSkillSlotLocked(int)
{
    if (_taughtStupor)
        return;
    Teach("TaughtStupor", _taughtStupor);
    EncounterBubble("TUTORIAL_STUPOR", FightTalePlace(_mainScene));
}

void CPlot::OnEnemySkillUsed()
{
    if (_chapter != TutorialChapter || _step != 0 || _enemyStatsPromptShown)
        return;
    EncounterBubble("TUTORIAL_STATS_3", FightTalePlace(_mainScene));
    if (_mainScene != nullptr)
        _mainScene->GetEnemyStatsWidget()->HideGlow();
    _enemyStatsPromptShown = true;
}
