/*
 * Runs a fight between the player and one enemy or a series of them: whose turn it is, which
 * skills are on offer and how it ends. Control passes through the encounter queue: Start queues
 * the first turn, a turn ends in CheckStatus and queues either the next turn or an ending, and
 * Update hands the events to the ProcessEvent overloads. Skills are drawn from a deck of entries
 * flagged as available and shown in a few slots backed by script objects. The game queue stays
 * locked from Start to Stop. A preview runs the same skill scripts as a use, so Queue and the lock
 * methods refuse their work while one is going on.
 */
#include "Game/Encounter/Encounter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Audio/AudioSystem.h"
#include "Events/EventList.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CharacterWidget.h"
#include "GUI/Widgets/DarkScreenWidget.h"
#include "GUI/Widgets/DeathPopupWidget.h"
#include "GUI/Widgets/EncounterSpeechWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/SkillPromptWidget.h"
#include "GUI/Widgets/Outcome/ItemAction.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TriggerPopupWidget.h"
#include "Game/Achievements/AchievementsManager.h"
#include "Game/CombatSkillsManager.h"
#include "Game/EffectsManager.h"
#include "Game/EnemiesManager.h"
#include "Game/Encounter/Records.h"
#include "Game/ItemsManager.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/Utils.h"

GALDMERE_LUA_BINDING_DEFINITIONS(CEncounter, GALDMERE_ENCOUNTER_BINDING)

namespace
{
// Counters start with all bits set until the first fight sets them to 0.
constexpr uint32_t Unset = static_cast<uint32_t>(-1);

CEventSystemBase* EncounterQueue()
{
    return CEventSystem<CEncounterEventSystem>::GetInstance();
}

// Start locks this queue and Stop unlocks it. The loot found in a fight is reported here and not
// on the encounter queue.
CEventSystemBase* GameQueue()
{
    return CEventSystem<CGameEventSystem>::GetInstance();
}

std::string Localized(const char* key)
{
    return CLocalizationSystem::GetInstance()->Get(key);
}

// A widget whose root node is hidden is shown (the slots and stats are shown only when needed).
void ShowWhenHidden(CWidget* widget)
{
    if (widget && widget->GetRootNode() && !widget->GetRootNode()->isVisible())
        widget->Show();
}
} // namespace

CEncounter::CEncounter()
    : _player(nullptr)
    , _plot(nullptr)
    , _mainScene(nullptr)
    , _enemiesManager(nullptr)
    , _combatSkillsManager(nullptr)
    , _combatSkillLocks{}
    , _itemsManager(nullptr)
    , _effectsManager(nullptr)
    , _achievementsManager(nullptr)
    , _encounterWidget(nullptr)
    , _audioSystem(nullptr)
    , _active(false)
    , _decided(false)
    , _multi(false)
    , _enemyIndex(0)
    , _playerTurn(Unset)
    , _enemyTurn(Unset)
    , _playerExtraTurns(-1)
    , _enemyExtraTurns(-1)
    , _fizzledSkills(Unset)
    , _isEnemyTurn(false)
    , _isPlayerTurn(false)
    , _playerMoved(false)
{
    // The displays change with the log's told turns, so that the log always says why.
    _log.SetOnTurnShown([this]() {
        // The callback captures this object, so the encounter must stay at one address for as long
        // as its log can report a turn.
        if (_player)
            _player->ShowStatsOnWidget();
        // Before the first fight and after ClearEnemy or Stop the enemy has no script table to
        // read stats from, hence the test.
        if (_currentEnemy.IsInstantiated())
            _currentEnemy.ShowStatsOnWidget();
    });
}

// ---------------------------------------------------------------------------------------------
// Wiring

void CEncounter::InitEffectsManager(CEffectsManager* manager)
{
    // The enemy attaches effects of its own, such as its passives in SpawnEnemy, so it needs the
    // same manager.
    _effectsManager = manager;
    _currentEnemy.InitEffectsManager(manager);
}

void CEncounter::SetEncounterWidget(CEncounterWidget* widget)
{
    _encounterWidget = widget;
    _log.SetEncounterWidget(widget);
    if (widget)
        widget->InitEncounter(this);
}

// Binds the script objects that live as long as the encounter: the enemy as "CurrentEnemy" and the
// slots as "CombatSkill0", "CombatSkill1" and so on. Later fights refill these same objects.
// TestCombatSkill lists these global names for its preview, so a renamed object or a further slot
// has to be entered there too.
void CEncounter::OnInit()
{
    CFightDraws::InstallIn(GetLuaVM() ? GetLuaVM()->GetState() : nullptr);
    _currentEnemy.Init("CurrentEnemy", GetLuaVM());
    _currentEnemy.SetEncounter(this);
    _currentEnemy.SetEncounterLog(&_log);
    for (unsigned int i = 0; i < OfferedSlotCount; ++i)
    {
        char name[32];
        std::snprintf(name, sizeof(name), "CombatSkill%u", i);
        _combatSkillsSlots[i].Init(name, GetLuaVM());
    }
}

// ---------------------------------------------------------------------------------------------
// Fight control

CEnemy* CEncounter::FindEnemyTemplate(const std::string& name)
{
    return _enemiesManager ? _enemiesManager->Get(name) : nullptr;
}

CCombatSkill* CEncounter::FindCombatSkill(const std::string& name)
{
    return _combatSkillsManager ? _combatSkillsManager->Get(name) : nullptr;
}

// Takes over the event: it goes to the encounter queue, or is deleted at once during a preview.
// Callers therefore fill in the fields first and do not touch the event after this call.
template <class TEvent>
void CEncounter::Queue(TEvent* event)
{
    // What a preview would set going (a popup, a displacement, a lost item) belongs to the use.
    if (_preview.Refuses())
    {
        delete event;
        return;
    }
    EncounterQueue()->Enqueue(event);
}

// Runs once per enemy, from Start and from NextEnemy. In a series the turn numbers thus begin at 0
// again for the newcomer, and the fizzle count given out at the finish is that of the last enemy.
void CEncounter::ResetCounters()
{
    _fizzledSkills = 0;
    _playerTurn = 0;
    _enemyTurn = 0;
    _playerExtraTurns = 0;
    _enemyExtraTurns = 0;
    _playerMoved = false;
}

// Leaves the opening turn of the log unlocked, so that Start can let the start hooks write into it
// before it locks the record.
void CEncounter::OpenLog()
{
    _log.TurnStart("Encounter");
    const std::string enemy = CLocalizationSystem::GetInstance()->Get(_currentEnemy.GetActorName().c_str());
    LogRecord(new CComment(CLocalizationSystem::GetInstance()->Get("CLOG_ATTACK", enemy)));
}

// Opens a fight against one enemy; a call during a fight does nothing. With keepEnemyNode the
// figure already standing in the enemy's slot is kept: it is neither cleared here nor set again by
// BindEnemyToScene. The steps build on each other: the enemy exists before it is bound to the
// scene, the log is open before the hooks write to it, and the first turn is queued after the
// status check.
void CEncounter::Start(const char* enemyName, bool keepEnemyNode, bool multi)
{
    if (_active)
        return;
    if (!keepEnemyNode)
        ClearEnemyNode();
    if (_achievementsManager)
        _achievementsManager->OnCombatStarted();
    _multi = multi;

    CEnemy* enemyTemplate = FindEnemyTemplate(enemyName ? enemyName : "");
    if (!enemyTemplate)
    {
        // The start event's handler locked the right panel for this fight; with no fight to end
        // nothing else would give that lock back and the player would be stuck.
        std::printf("Encounter: no enemy named \"%s\"; no fight starts\n", enemyName ? enemyName : "");
        if (_mainScene)
            _mainScene->UnlockRightPanel();
        return;
    }

    // Drops the answer of the previous fight; GetLootDrop sets the flag anew when this one stops.
    SetLoot(false);
    // The fight's draws follow from the game's: a road played from one seed fights the same.
    _draws.Seed(static_cast<uint32_t>(std::rand()));
    SpawnEnemy(enemyTemplate);
    // _playerTurn has to be 0 before the displacement queued below is handled, because
    // RollCombatSkill then prefers the skills marked as always on start.
    ResetCounters();
    _decided = false;

    InitCombatSkills();
    ClearCombatSkillSlots();
    // Fills the slots that were just emptied. It is queued ahead of the first turn's event, so the
    // skills are in place when OfferAPlayableTurn looks for a usable one.
    Queue(new CDisplaceAllSkillsEvent());

    BindEnemyToScene(!keepEnemyNode);
    if (_mainScene)
        ShowWhenHidden(_mainScene->GetPlayerStatsWidget());
    if (_encounterWidget)
        _encounterWidget->Show();
    if (CStatsWidget* enemyStats = EnemyStatsWidget())
        enemyStats->Show();
    _currentEnemy.UpdateStatsWidget();
    if (_mainScene)
        ShowWhenHidden(_mainScene->GetPlayerSlot());

    OpenLog();
    // From here on another Start is refused and Stop has a fight to end; both test this flag.
    _active = true;
    GameQueue()->Lock();

    // The hooks come in two rounds: both fighters finish OnEncounterStart before either gets
    // OnEncounterStarted, so the second round sees what both sides set up in the first.
    OnStart();
    if (_player)
        _player->OnEncounterStart();
    _currentEnemy.OnEncounterStart();
    if (_plot)
        _plot->OnEncounterStart(_currentEnemy.GetActorName(), _currentEnemy.IsFormidable());
    if (_player)
        _player->OnEncounterStarted();
    _currentEnemy.OnEncounterStarted();
    _log.LockRecord();

    // A fight decided by its opening (an ambusher's first blow at the start hooks) ends once,
    // through the status check: no turn is queued for a fallen fighter.
    if (!CheckStatus())
        return;
    if (_currentEnemy.GetAmbusher())
        Queue(new CStartEnemyTurn());
    else
        Queue(new CStartPlayerTurn());
}

// Starts a series with its first enemy. The list is copied and _enemyIndex marks the current foe.
// Two names give multi as true, while a list of one is fought like a single fight.
void CEncounter::Start(const std::vector<std::string>& enemies)
{
    if (enemies.empty() || _active)
        return;
    _enemies = enemies;
    _enemyIndex = 0;
    Start(_enemies.front().c_str(), false, _enemies.size() > 1);
}

// Turns the single _currentEnemy object into an instance of the template and pairs it with the
// player. Both Start and NextEnemy come through here, so whatever a new foe needs regardless of
// how it enters belongs in this method.
void CEncounter::SpawnEnemy(CEnemy* enemyTemplate)
{
    _currentEnemy.Instantiate(enemyTemplate->GetName());
    // An instance would share its template's effect table otherwise.
    LuaLoadText((_currentEnemy.GetName() + ".Effects = { }").c_str());
    // The passives are attached after the enemy has received its own effect table. Attached
    // earlier, they would be written to the shared table and then lost to the instance when the
    // new one replaced it.
    std::vector<std::string> passives;
    enemyTemplate->GetPassiveSkills(passives);
    for (const std::string& passive : passives)
        _currentEnemy.PushEffectFullName(passive);

    if (_player)
    {
        // Each fighter points at the other. The player's pointer may stay set between two foes of
        // a series, because _currentEnemy is one member object that is refilled and not
        // reallocated.
        _player->SetOpponent(&_currentEnemy);
        _currentEnemy.SetOpponent(_player);
    }
    _currentEnemy.SetStatsWidget(EnemyStatsWidget());
}

CStatsWidget* CEncounter::EnemyStatsWidget() const
{
    return _mainScene ? _mainScene->GetEnemyStatsWidget() : nullptr;
}

CCharacterSlot* CEncounter::EnemySlot() const
{
    return _mainScene ? _mainScene->GetEnemySlot() : nullptr;
}

CCharacterSlot* CEncounter::PlayerSlot() const
{
    return _mainScene ? _mainScene->GetPlayerSlot() : nullptr;
}

// Hands the enemy's stats display to the new foe, first taking off the protection marks shown for
// the one before. The figure in the slot changes just when setSlot is true.
void CEncounter::BindEnemyToScene(bool setSlot)
{
    if (CStatsWidget* enemyStats = EnemyStatsWidget())
    {
        enemyStats->ClearAllProtection();
        enemyStats->SetOwner(&_currentEnemy);
    }
    if (!setSlot)
        return;
    if (CCharacterSlot* slot = EnemySlot())
        slot->Set("enemy", _currentEnemy.GetGUINode(), false);
}

// Hides the figure but leaves it in its slot; ClearEnemyNode is the one that empties the slot.
void CEncounter::HideEnemyFigure()
{
    CCharacterSlot* slot = EnemySlot();
    if (slot && slot->GetCharacterWidget())
        slot->GetCharacterWidget()->Hide();
}

// With three enemies, index 1 gives 2 < 3 and one more is to come; index 2 gives 3 < 3 and the
// series is over. The _multi test matters because a single fight leaves the list of an earlier
// series in _enemies.
bool CEncounter::MoreToFight() const
{
    return _multi && !_enemies.empty() && _enemyIndex + 1 < _enemies.size();
}

bool CEncounter::IsPlayerAlive()
{
    return _player && _player->IsAlive();
}

bool CEncounter::IsEnemyAlive()
{
    return _currentEnemy.IsInstantiated() && _currentEnemy.IsAlive();
}

// Tells whether both fighters still stand. On false the ending, or the change to the next foe, has
// been arranged already, so a caller must return without queueing a turn. A fallen last enemy
// counts as a victory even when the player fell with it; a fallen enemy with others waiting leads
// on just if the player lives.
bool CEncounter::CheckStatus()
{
    const bool playerAlive = IsPlayerAlive();
    const bool result = playerAlive && _currentEnemy.IsAlive();
    if (result)
        return true;
    _decided = true;
    const std::string name = _currentEnemy.GetInstanceOfName();

    if (!_currentEnemy.IsAlive())
    {
        if (_achievementsManager)
            _achievementsManager->OnEnemyKilled(name);
        if (!MoreToFight())
        {
            _currentEnemy.SetDefeated(true);
            // A plot that answers true takes the ending into its own hands, and then neither the
            // hiding of the enemy nor the finish is queued here.
            if (!(_plot && _plot->OnEnemyDefeated(name)))
            {
                Queue(new CHideEnemyEvent());
                auto* finish = new CFinishEncounterEvent();
                finish->Victory = true;
                Queue(finish);
            }
            return result;
        }
        if (playerAlive)
        {
            // The order of this chain matters. The fallen foe's table goes first, the message is
            // shown, the figure leaves the slot, and CNextEnemyEvent spawns the next foe and
            // resets _decided. Were the enemy turn queued ahead of that, its handler would drop
            // it, since it ignores turns while _decided is set.
            Queue(new CClearEnemyEvent());
            auto* bubble = new CEncounterBubbleEvent();
            bubble->Text = Localized("ENCOUNTER_MORE_ENEMIES");
            bubble->Position = GetDefaultScreenPosition();
            bubble->Modal = true;
            Queue(bubble);
            Queue(new CClearEnemyNodeEvent());
            Queue(new CNextEnemyEvent());
            Queue(new CStartEnemyTurn());
            return result;
        }
    }

    // Reached when the player fell and the enemy stands, and also when both fell while more
    // enemies were waiting.
    DefeatPlayer(name);
    return result;
}

// Ends the fight as lost. It sets _decided itself because OfferAPlayableTurn calls it directly,
// without CheckStatus. As with a victory, the plot can claim the ending by answering true, but
// here the enemy's figure is hidden in both cases.
void CEncounter::DefeatPlayer(const std::string& enemyName)
{
    _decided = true;
    if (_player)
        _player->SetDefeated(true);
    Queue(new CHideEnemyEvent());
    if (!(_plot && _plot->OnPlayerDefeated(enemyName)))
    {
        auto* finish = new CFinishEncounterEvent();
        finish->Victory = false;
        Queue(finish);
    }
}

// A skill that is shown but locked does not count as usable.
bool CEncounter::HasUsableSkill() const
{
    for (unsigned int slot = 0; slot < OfferedSlotCount; ++slot)
    {
        if (_combatSkillsSlots[slot].IsInstantiated() && !_combatSkillLocks[slot])
            return true;
    }
    return false;
}

// Makes sure a player turn can be played. It does nothing if a usable skill is on offer; otherwise
// it refills the empty slots, and if not one skill is shown after that, the fight is lost.
void CEncounter::OfferAPlayableTurn()
{
    if (_decided || HasUsableSkill())
        return;
    // A deck of few skills that may come back can leave every button empty once they were used
    // (a skill being replaced is on screen while the deck refills): the empty buttons are drawn
    // again now that nothing stands on them.
    for (unsigned int slot = 0; slot < OfferedSlotCount; ++slot)
    {
        // The roll gives null when the deck has nothing left, which leaves the slot empty.
        if (!_combatSkillsSlots[slot].IsInstantiated())
            SetCombatSkillSlot(slot, RollCombatSkill());
    }
    // A skill shown but locked is the effects' to free again; with none shown at all, no skill is
    // left to use in this fight and the player can fight no more.
    for (const CCombatSkill& skill : _combatSkillsSlots)
    {
        if (skill.IsInstantiated())
            return;
    }
    DefeatPlayer(_currentEnemy.GetInstanceOfName());
}

// Brings in the next foe of a series inside the running fight. Unlike Start it leaves the deck,
// the slots and the game queue's lock alone and runs no start hooks, so a once-per-combat skill
// used on an earlier foe stays used.
void CEncounter::NextEnemy()
{
    _isPlayerTurn = false;
    _isEnemyTurn = false;
    ++_enemyIndex;
    CEnemy* enemyTemplate = _enemyIndex < _enemies.size() ? FindEnemyTemplate(_enemies[_enemyIndex]) : nullptr;
    if (!enemyTemplate)
        return;
    SpawnEnemy(enemyTemplate);
    ResetCounters();
    _decided = false;
    BindEnemyToScene(true);
    _currentEnemy.UpdateStatsWidget();
    _log.Clear();
    OpenLog();
    _log.LockRecord();
    // The answer can be ignored: the enemy turn queued behind this event is dropped by its handler
    // if the fight turns out to be decided here.
    CheckStatus();
}

// Plays one whole enemy turn, hooks included, and then queues what follows: the ending through
// CheckStatus, the player's turn, or another enemy turn.
void CEncounter::EnemyAttack()
{
    _isEnemyTurn = true;
    _isPlayerTurn = false;
    // The turn now starting uses up one extra turn, so one gained during it counts for the next.
    // From 0, an Action that grants one leaves 1 and another enemy turn is queued; that turn
    // lowers the count to 0 and the player follows.
    _enemyExtraTurns = std::max(_enemyExtraTurns - 1, 0);
    _currentEnemy.OnTurnStart();
    _currentEnemy.Action();
    _currentEnemy.OnTurnEnd();
    // Counted before CheckStatus can queue an ending. The finish handler reads a count of 1, with
    // no player turn completed, as a defeat by the opening blow.
    ++_enemyTurn;
    if (_plot)
        _plot->OnEnemySkillUsed();
    if (!CheckStatus())
    {
        // Extra turns still owed are forfeited once the fight against this enemy is decided.
        _enemyExtraTurns = 0;
        return;
    }
    if (_enemyExtraTurns < 1)
    {
        Queue(new CStartPlayerTurn());
        return;
    }
    // The announcement is queued ahead of the turn, so the player sees why the enemy moves again.
    auto* anim = new CSetSkillAnimEvent();
    anim->AnimName = "EnemyExtraTurnAnim";
    anim->SoundEffect = "extra_turn.ogg";
    Queue(anim);
    Queue(new CShowSkillAnimEvent());
    Queue(new CStartEnemyTurn());
}

// Closes the player's move, whether the skill worked or fizzled. _playerTurn counts completed
// turns, extra ones included, and is raised before the end hooks run; the first completed turn
// therefore also ends the preference for always-on-start skills in RollCombatSkill.
void CEncounter::EndPlayerTurn()
{
    ++_playerTurn;
    if (_player)
        _player->OnTurnEnd();
    if (!CheckStatus())
        return;
    if (_playerExtraTurns < 1)
    {
        Queue(new CStartEnemyTurn());
        return;
    }
    // Paid for when the further turn is queued. With one extra turn the count drops from 1 to 0
    // and the player moves again; the end of that move finds 0 and passes the turn to the enemy.
    --_playerExtraTurns;
    auto* anim = new CSetSkillAnimEvent();
    anim->AnimName = "ExtraTurnAnim";
    anim->SoundEffect = "extra_turn.ogg";
    Queue(anim);
    Queue(new CShowSkillAnimEvent());
    Queue(new CStartPlayerTurn());
}

// Gains add up, so two calls in one move give two more turns. The counter is handed to the preview
// in TestCombatSkill, because a previewed skill may raise it as well.
void CEncounter::PlayerTakesExtraTurn()
{
    ++_playerExtraTurns;
    Log(Localized("CLOG_PLAYER_EXTRA_TURN"));
}

void CEncounter::EnemyTakesExtraTurn()
{
    ++_enemyExtraTurns;
    Log(Localized("CLOG_ENEMY_EXTRA_TURN"));
}

// Must run before the enemy is destroyed, since the drop is asked of the enemy object itself. The
// events go straight to the game queue, not through Queue, and empty item names are skipped.
void CEncounter::GetLootDrop()
{
    std::vector<std::string> items;
    SetLoot(_currentEnemy.GetLootDrop(items));
    for (const std::string& item : items)
    {
        if (item.empty())
            continue;
        auto* found = new CItemFoundEvent();
        found->ItemName = item;
        found->Modal = true;
        GameQueue()->Enqueue(found);
    }
}

// Takes down the fallen foe between two fights of a series. Its stats and its opponent are cleared
// while its table still exists; the figure is just hidden here, and CClearEnemyNodeEvent empties
// the slot later.
void CEncounter::ClearEnemy()
{
    _currentEnemy.ClearStats();
    _currentEnemy.SetOpponent(nullptr);
    _currentEnemy.Destroy();
    HideEnemyFigure();
}

void CEncounter::ClearEnemyNode()
{
    if (CCharacterSlot* slot = EnemySlot())
        slot->Clear();
}

// Tears the fight down; without an active fight it returns, so the game queue is not unlocked
// twice. The player's end hooks run first, while the enemy and the opponent pointers are still
// there. The enemy's table is destroyed after its loot has been read.
void CEncounter::Stop()
{
    if (!_active)
        return;
    // These carry MimicShot's borrowed animation and sound from one use to the next and must not
    // reach another fight.
    _mimicAnimNode.clear();
    _mimicSoundEffect.clear();
    _log.Clear();
    if (_player)
    {
        _player->OnEncounterEnd();
        _player->ClearStats();
        _player->SetOpponent(nullptr);
    }
    _currentEnemy.ClearStats();
    _currentEnemy.SetOpponent(nullptr);
    // Loot depends on the defeated flag, which CheckStatus sets when the last enemy falls. A fight
    // stopped without that flag drops nothing.
    if (_currentEnemy.Defeated())
        GetLootDrop();
    _currentEnemy.Destroy();
    ClearCombatSkills();
    ClearCombatSkillSlots();
    OnStop();
    _isPlayerTurn = false;
    _isEnemyTurn = false;
    if (_encounterWidget)
        _encounterWidget->Hide();
    if (_mainScene && _mainScene->GetPlayerStatsWidget())
        _mainScene->GetPlayerStatsWidget()->ClearAllProtection();
    if (CStatsWidget* enemyStats = EnemyStatsWidget())
    {
        enemyStats->ClearAllProtection();
        enemyStats->Hide();
    }
    _active = false;
    if (_player)
        _player->UpdateStatsWidget();
    // Comes last, so the game queue is released after the fight's own state has been taken down.
    GameQueue()->Unlock();
}

void CEncounter::LogRecord(CRecord* record)
{
    _log.Add(record);
}

void CEncounter::Log(const std::string& comment)
{
    LogRecord(new CComment(comment));
}

void CEncounter::ShowPlayerSpecialAnimation(const std::string& animName)
{
    CCharacterSlot* slot = PlayerSlot();
    if (slot && slot->GetCharacterWidget())
        slot->GetCharacterWidget()->PlaySpecialAnimation(animName);
}

void CEncounter::ShowEnemySpecialAnimation(const std::string& animName)
{
    CCharacterSlot* slot = EnemySlot();
    if (slot && slot->GetCharacterWidget())
        slot->GetCharacterWidget()->PlaySpecialAnimation(animName);
}

// ---------------------------------------------------------------------------------------------
// Queue consumption

void CEncounter::Update(float dt)
{
    (void)dt;
    RunEventPass(*this, true);
}

bool CEncounter::DispatchEvent(const CEncounterEvent* event)
{
    // The overload is picked from the event's type through EncounterEventList, so a new kind of
    // event needs a place in that list as well as a ProcessEvent.
    return DispatchToHandler(*this, event, EncounterEventList());
}

// ---------------------------------------------------------------------------------------------
// The deck

void CEncounter::InitCombatSkills()
{
    // The deck is a copy of the player's skill slots made at the start of a fight, so later
    // changes to those slots do not reach it. Empty slots keep the blank entries left by the
    // clearing.
    ClearCombatSkills();
    if (!_player)
        return;
    const CPlayer::CombatSkillSlots& slots = _player->GetCombatSkills();
    for (unsigned int i = 0; i < DeckSize && i < slots.size(); ++i)
    {
        if (slots[i])
            _combatSkills[i] = {slots[i], true};
    }
}

void CEncounter::ClearCombatSkills()
{
    _combatSkills.fill(SDeckEntry());
}

unsigned int CEncounter::CountAvailableCombatSkills() const
{
    return static_cast<unsigned int>(std::count_if(_combatSkills.begin(), _combatSkills.end(),
                                                   [](const SDeckEntry& entry) { return entry.available; }));
}

// Draws the k-th entry, counted from 0, among those that are available and pass the filter, and
// marks it as taken. With A free, B taken, C free and k = 1, A lowers k to 0, B is skipped and C
// is drawn. The caller keeps k below the number of matches; otherwise the result is null.
template <class TFilter>
CCombatSkill* CEncounter::DrawEntry(unsigned int k, TFilter filter)
{
    for (SDeckEntry& entry : _combatSkills)
    {
        if (!entry.available || !filter(entry))
            continue;
        if (k-- == 0)
        {
            entry.available = false;
            return entry.skill;
        }
    }
    return nullptr;
}

// Draws among the free skills marked as always on start. They are counted with the same test that
// DrawEntry applies, so the remainder by m always names an existing match. With no match it
// returns before taking a random number.
CCombatSkill* CEncounter::RollFirstTurnCombatSkill()
{
    auto alwaysOnStart = [](const SDeckEntry& entry) { return entry.skill && entry.skill->GetAlwaysOnStart(); };
    unsigned int m = 0;
    for (const SDeckEntry& entry : _combatSkills)
        m += entry.available && alwaysOnStart(entry) ? 1u : 0u;
    if (m == 0)
        return nullptr;
    return DrawEntry(static_cast<unsigned int>(std::rand()) % m, alwaysOnStart);
}

// During the player's first turn the always-on-start skills go first, then the other free entries,
// and an exhausted deck is refilled once. A draw takes its entry out, so with two always-on-start
// skills the third draw comes from the rest.
CCombatSkill* CEncounter::RollCombatSkill()
{
    if (_playerTurn == 0)
    {
        if (CCombatSkill* skill = RollFirstTurnCombatSkill())
            return skill;
    }
    unsigned int n = CountAvailableCombatSkills();
    if (n == 0)
        n = ResetCombatSkills();
    // An empty deck draws nothing, so the random sequence is left as it was.
    if (n == 0)
        return nullptr;
    return DrawEntry(static_cast<unsigned int>(std::rand()) % n, [](const SDeckEntry&) { return true; });
}

// Frees the used entries for a new round and returns how many are free. Left out are
// once-per-combat skills and those still shown in a slot. A shown slot accounts for a single
// entry: with a skill twice in the deck and once on screen, the first copy claims the slot through
// matched and stays out, while the second becomes free.
unsigned int CEncounter::ResetCombatSkills()
{
    unsigned int count = 0;
    std::array<bool, OfferedSlotCount> matched{};
    for (SDeckEntry& entry : _combatSkills)
    {
        entry.available = false;
        if (!entry.skill || entry.skill->GetOncePerCombat())
            continue;
        bool onScreen = false;
        for (unsigned int slot = 0; slot < OfferedSlotCount && !onScreen; ++slot)
        {
            const CCombatSkill& shown = _combatSkillsSlots[slot];
            // Compares by definition name, because a slot holds an instance with a name of its own
            // ("CombatSkill0") and not the deck's object.
            if (!matched[slot] && shown.IsInstantiated() && shown.GetInstanceOfName() == entry.skill->GetName())
                matched[slot] = onScreen = true;
        }
        if (onScreen)
            continue;
        entry.available = true;
        ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// The offered slots

void CEncounter::SetCombatSkillSlot(unsigned int slot, CCombatSkill* skill)
{
    // Puts a skill into a slot, or empties the slot for null. The lock flags are kept apart from
    // the contents, so a locked slot stays locked when its skill changes.
    if (slot >= OfferedSlotCount)
        return;
    CCombatSkill& object = _combatSkillsSlots[slot];
    if (!skill)
    {
        object.Destroy();
        object.SetSlot(CCombatSkill::NoSlot);
        return;
    }
    object.Instantiate(skill->GetName());
    object.InitEncounter(this);
    object.SetSlot(slot);
    if (_encounterWidget)
        _encounterWidget->SetCombatSkill(object.GetIcon(), slot);
}

void CEncounter::ClearCombatSkillSlots()
{
    for (unsigned int slot = 0; slot < OfferedSlotCount; ++slot)
        SetCombatSkillSlot(slot, nullptr);
}

void CEncounter::DisplaceSkill(int slot)
{
    // An empty name asks the handler for a draw from the deck.
    DisplaceSkillWith(slot, std::string());
}

// The change is queued, not made here, so a skill that displaces itself from its own script keeps
// its slot object until that script has returned. An index outside the slots is ignored.
void CEncounter::DisplaceSkillWith(int slot, const std::string& skill)
{
    if (!IsSlotIndex(slot))
        return;
    auto* event = new CDisplaceSkillEvent();
    event->Slot = slot;
    event->Skill = skill;
    Queue(event);
}

void CEncounter::DisplaceAllSkills()
{
    Queue(new CDisplaceAllSkillsEvent());
}

// Does nothing for a slot already locked, so the plot hears of a lock once. The preview test is
// needed here because the flag and the widget are changed directly, without passing through Queue.
void CEncounter::LockCombatSkill(int slot)
{
    if (!IsSlotIndex(slot) || _combatSkillLocks[slot] || _preview.Refuses())
        return;
    _combatSkillLocks[slot] = true;
    if (_encounterWidget)
        _encounterWidget->LockSkill(static_cast<unsigned int>(slot));
    if (_plot)
        _plot->OnCombatSkillSlotLocked(slot);
}

void CEncounter::UnlockCombatSkill(int slot)
{
    if (!IsSlotIndex(slot) || !_combatSkillLocks[slot] || _preview.Refuses())
        return;
    _combatSkillLocks[slot] = false;
    if (_encounterWidget)
        _encounterWidget->UnlockSkill(static_cast<unsigned int>(slot));
}

// Tells the widget about every slot, even one whose flag was already clear, so that display and
// flags agree afterwards.
void CEncounter::ClearCombatSkillLocks()
{
    for (unsigned int slot = 0; slot < OfferedSlotCount; ++slot)
    {
        _combatSkillLocks[slot] = false;
        if (_encounterWidget)
            _encounterWidget->UnlockSkill(slot);
    }
}

// When a skill is shown twice, the lowest slot is returned, so locking or unlocking by name
// affects that one alone. The answer is -1 if the skill is not shown.
int CEncounter::GetSkillSlotFromName(const std::string& skill)
{
    for (unsigned int slot = 0; slot < OfferedSlotCount; ++slot)
    {
        const CCombatSkill& object = _combatSkillsSlots[slot];
        if (object.IsInstantiated() && object.GetInstanceOfName() == skill)
            return static_cast<int>(slot);
    }
    return -1;
}

// True means that the skill is on screen, not that the lock changed: a skill that was locked
// before also gives true.
bool CEncounter::LockCombatSkillByName(const std::string& name)
{
    const int slot = GetSkillSlotFromName(name);
    if (slot < 0)
        return false;
    LockCombatSkill(slot);
    return true;
}

bool CEncounter::UnlockCombatSkillByName(const std::string& name)
{
    const int slot = GetSkillSlotFromName(name);
    if (slot < 0)
        return false;
    UnlockCombatSkill(slot);
    return true;
}

// Looks through the slots itself instead of asking GetSkillSlotFromName, which stops at the first
// match: if that copy is locked, a second, unlocked one still makes the skill available.
bool CEncounter::IsPlayerSkillAvailable(const std::string& skill)
{
    for (unsigned int slot = 0; slot < OfferedSlotCount; ++slot)
    {
        const CCombatSkill& object = _combatSkillsSlots[slot];
        if (!_combatSkillLocks[slot] && object.IsInstantiated() && object.GetInstanceOfName() == skill)
            return true;
    }
    return false;
}

std::string CEncounter::GetPlayerSkill(int slot)
{
    if (!IsSlotIndex(slot) || !_combatSkillsSlots[slot].IsInstantiated())
        return std::string();
    return _combatSkillsSlots[slot].GetInstanceOfName();
}

// ---------------------------------------------------------------------------------------------
// Use and preview

void CEncounter::QueueSkillAnimation(const std::string& anim, const std::string& sound)
{
    // The first event chooses the animation and the second plays it, so the pair has to stay in
    // this order.
    auto* set = new CSetSkillAnimEvent();
    set->AnimName = anim;
    set->SoundEffect = sound;
    set->EnemySkill = false;
    Queue(set);
    Queue(new CShowSkillAnimEvent());
}

// Carries out the player's move: it rolls for a fizzle, runs the skill's scripts and the hooks,
// writes the log and ends the turn. A press that cannot be played, such as one on an empty or
// locked slot, is dropped without costing the turn.
void CEncounter::UseCombatSkill(int slot)
{
    // A use that arrives after the fight was decided would strike a fallen fighter. One move a
    // turn: a second press, queued while the first one's animation played, would otherwise act
    // in the foe's turn and run the two turns' records into one.
    if (!IsSlotIndex(slot) || !_combatSkillsSlots[slot].IsInstantiated() || _combatSkillLocks[slot] || !_player ||
        _decided || _playerMoved)
        return;
    // Stays set until the next CStartPlayerTurn is handled; extra turns come through that event
    // too.
    _playerMoved = true;
    CCombatSkill& skill = _combatSkillsSlots[slot];
    const std::string name = skill.GetInstanceOfName();
    std::string anim = skill.GetAnimNode();
    std::string sound = skill.GetSoundEffect();
    if (name == "MimicShot")
    {
        // MimicShot borrows the look of the player's last action if that deals damage, and
        // remembers it. After another kind of action the look remembered earlier in the fight is
        // used again, and with none remembered the skill shows its own animation.
        CCombatSkill* previous = FindCombatSkill(_player->GetLastTurnAction());
        if (previous && previous->GetDealsDamage())
        {
            _mimicAnimNode = previous->GetAnimNode();
            _mimicSoundEffect = previous->GetSoundEffect();
        }
        anim = _mimicAnimNode.empty() ? std::string("MimicShotSkillAnim") : _mimicAnimNode;
        // Tests the remembered animation and not the sound, so both come from the same source even
        // if the borrowed skill has no sound.
        sound = _mimicAnimNode.empty() ? std::string() : _mimicSoundEffect;
    }
    // Read before the skill's scripts run, so what OnFizzle or OnSuccess changes cannot alter how
    // this use is handled.
    const bool displaceable = skill.IsDisplaceable();
    const bool silent = skill.GetSilent();
    bool fizzled = false;
    if (skill.GetCanFizzle() && !_player->HasEffect("CannotFizzleEffect"))
    {
        const int chance = _player->CalculateFizzleChance(static_cast<int>(skill.GetFizzleChance()));
        // The remainder runs from 0 to 99. A chance of 30 fizzles on 0 to 29, a chance of 0 cannot
        // fizzle and 100 always does. A player with "CannotFizzleEffect" skips the roll, so no
        // random number is taken.
        fizzled = chance > std::rand() % 100;
    }

    const std::string& actor = _player->GetActorName();
    if (fizzled)
    {
        // A fizzled skill does not run its Action but still costs the turn, and it is displaced
        // just like one that worked. The hooks learn of the failure from the true passed to
        // OnSkillUsed.
        skill.OnFizzle();
        if (displaceable)
            DisplaceSkill(slot);
        _player->OnSkillUse(name);
        _player->OnSkillUsed(name, true);
        QueueSkillAnimation("FizzleAnim", "fizzle.ogg");
        LogRecord(new CAction(actor, name));
        ++_fizzledSkills;
        LogRecord(new CActionFizzled(actor, name));
        _log.LockRecord();
        if (_plot)
            _plot->OnCombatSkillFizzled(name);
        if (_achievementsManager)
            _achievementsManager->OnCombatSkillFizzled(name);
    }
    else
    {
        // The displacement stands in the queue ahead of the animation and of whatever Action
        // queues, but it is handled after this method returns, so the skill reference stays valid
        // through Action.
        if (displaceable)
            DisplaceSkill(slot);
        skill.OnSuccess();
        if (!silent)
        {
            // A silent skill writes no action line and leaves the log's record open.
            LogRecord(new CAction(actor, name));
            _log.LockRecord();
        }
        QueueSkillAnimation(anim, sound);
        _player->OnSkillUse(name);
        {
            // The scripts get the fight's draws for the length of this scope. TestCombatSkill does
            // the same around Check, which lets a preview show the numbers that the use will deal.
            const CFightDraws::CHanded handed(_draws);
            skill.Action();
        }
        _player->OnSkillUsed(name, false);
        if (_plot)
            _plot->OnCombatSkillUsed(name);
        if (_achievementsManager)
            _achievementsManager->OnCombatSkillUsed(name);
    }
    // Both outcomes finish here, so a fizzle hands over the turn in the same way as a success.
    EndPlayerTurn();
}

// Works out what a skill would do without using it. The test is left untouched for a slot without
// a skill. The scope is given the script tables, the two fighters, the extra-turn counters and the
// draws; state that a skill's Check can change elsewhere has to be added to it or refused during a
// preview, as Queue does.
void CEncounter::TestCombatSkill(int slot, SCombatSkillTest& test)
{
    if (!IsSlotIndex(slot) || !_combatSkillsSlots[slot].IsInstantiated() || !_player)
        return;
    CCombatSkill& skill = _combatSkillsSlots[slot];
    test.SkillName = skill.GetInstanceOfName();
    test.Description = skill.GetDescription();
    test.FizzleChance = 0;
    {
        // The preview runs the skill as its use will, on the draws its use will take, and leaves
        // the fight as it found it ("DamageCheck" too).
        const CFightPreview::CScope preview(_preview, GetLuaVM(), {"Encounter", "Player", "CurrentEnemy",
                                                                   "CombatSkill0", "CombatSkill1", "CombatSkill2"},
                                            {_player, &_currentEnemy}, {&_playerExtraTurns, &_enemyExtraTurns},
                                            _draws);
        SetDamageCheck(true);
        _player->OnDamageCheckStart(test.SkillName);
        // Inside the check: the fizzle hooks write records too, and a preview must leave none
        // in the fight's log (a player who looks often would grow it without end).
        _log.StartCheck();
        // Follows the same conditions as UseCombatSkill but reports the chance and rolls nothing.
        // A skill that cannot fizzle keeps the 0 set above.
        if (skill.GetCanFizzle() && !_player->HasEffect("CannotFizzleEffect"))
            test.FizzleChance = _player->CalculateFizzleChance(static_cast<int>(skill.GetFizzleChance()));
        {
            const CFightDraws::CHanded handed(_draws);
            skill.Check();
        }
        _log.FinishCheck();
        _player->OnDamageCheckEnd();
        SetDamageCheck(false);
    }
    const std::string& enemy = _currentEnemy.GetActorName();
    // The damage collected during the check is kept by the log, so it can be read after the scope
    // has put the fight back. It has to be read before ClearCheckRecord drops it.
    test.FortitudeDamage = _log.GetCheckDamage(enemy, "Fortitude");
    test.DefenseDamage = _log.GetCheckDamage(enemy, "Defense");
    test.WillpowerDamage = _log.GetCheckDamage(enemy, "Willpower");
    _log.ClearCheckRecord();
}

// ---------------------------------------------------------------------------------------------
// What scripts steer

void CEncounter::ShowItemTrigger(const std::string& itemName, const std::string& message, int fortitude,
                                 int defense, int willpower)
{
    // Looked up before anything is queued: for an unknown item the skills are not hidden. For a
    // known one the popup stands between the hiding and the showing of the skill buttons.
    CItem* item = _itemsManager ? _itemsManager->Get(itemName) : nullptr;
    if (!item)
        return;
    Queue(new CHideCombatSkillsEvent());
    auto* trigger = new CShowItemTriggerEvent();
    trigger->Item = item;
    trigger->Message = message;
    trigger->Fortitude = fortitude;
    trigger->Defense = defense;
    trigger->Willpower = willpower;
    Queue(trigger);
    Queue(new CShowCombatSkillsEvent());
}

void CEncounter::ShowEffectTrigger(const std::string& effectName, const std::string& message)
{
    // Uses Get and not ResolveName, so the name is expected without a level suffix.
    CEffect* effect = _effectsManager ? _effectsManager->Get(effectName) : nullptr;
    if (!effect)
        return;
    Queue(new CHideCombatSkillsEvent());
    auto* trigger = new CShowEffectTriggerEvent();
    trigger->Effect = effect;
    trigger->Message = message;
    Queue(trigger);
    Queue(new CShowCombatSkillsEvent());
}

void CEncounter::DestroyItem(const std::string& name)
{
    // Just an item that the player holds can be destroyed. The event carries its type and node, so
    // the handler can show the loss without another lookup.
    CItem* item = _player && _itemsManager && _player->HasItem(name) ? _itemsManager->Get(name) : nullptr;
    if (!item)
        return;
    auto* event = new CDestroyItemEvent();
    event->ItemType = item->GetType();
    event->ItemNode = item->GetGUINode();
    event->ItemName = name;
    Queue(event);
}

void CEncounter::DestroyRandomItem()
{
    // The item is picked when the event is handled, from what the player owns at that time.
    Queue(new CDestroyRandomItemEvent());
}

void CEncounter::TutorialVavizovuRestore()
{
    // The speech is queued first, so the stats are restored after it has been brought up.
    auto* speak = new CCharacterSpeakEvent();
    speak->Character = "Vavizovu";
    speak->CharacterNode = "VavizovuNodeInverted";
    speak->TextKey = "TUTORIAL_RESTORATION";
    speak->Slot = static_cast<ECharacterSlot>(0);
    Queue(speak);
    Queue(new CRestoreStatsEvent());
}

// ---------------------------------------------------------------------------------------------
// Handlers of the encounter queue; each lets its event leave the queue.

bool CEncounter::ProcessEvent(const CStartPlayerTurn*)
{
    // Opens UseCombatSkill again for one move.
    _playerMoved = false;
    if (_plot)
        _plot->OnPlayerTurnStart();
    if (_achievementsManager)
        _achievementsManager->OnPlayerTurnStarted();
    if (_encounterWidget)
        _encounterWidget->UnlockCombatSkills();
    if (_player)
        _player->OnTurnStart();
    _isPlayerTurn = true;
    _isEnemyTurn = false;
    // Comes after the turn-start hooks, because these may lock the last usable skill or free one.
    OfferAPlayableTurn();
    return true;
}

bool CEncounter::ProcessEvent(const CStartEnemyTurn*)
{
    // A turn queued before the foe fell (two moves of the player queued in one turn each queue
    // one) is not played: the fallen foe would act, and in a fight of several foes the ending
    // queued for it would clear the next one.
    if (_decided)
        return true;
    // The buttons stay locked through the enemy's turn; the handler of CStartPlayerTurn unlocks
    // them.
    if (_encounterWidget)
        _encounterWidget->LockCombatSkills();
    EnemyAttack();
    return true;
}

bool CEncounter::ProcessEvent(const CUseCombatSkillEvent* event)
{
    UseCombatSkill(event->Slot);
    return true;
}

bool CEncounter::ProcessEvent(const CSetSkillAnimEvent* event)
{
    if (!_encounterWidget)
        return true;
    _encounterWidget->SetSkillAnim(event->AnimName, event->SoundEffect);
    // Cleared first so that a mark left by an earlier extra turn does not stick to an ordinary
    // skill. An extra-turn banner has no numbers to show, so EnemySkill is not read for it.
    _encounterWidget->SetExtraTurnAnim(false);
    if (event->AnimName == "ExtraTurnAnim" || event->AnimName == "EnemyExtraTurnAnim")
        _encounterWidget->SetExtraTurnAnim(true);
    else
        _encounterWidget->SetSkillAnimNumbers(event->EnemySkill);
    return true;
}

bool CEncounter::ProcessEvent(const CShowSkillAnimEvent*)
{
    if (_encounterWidget)
        _encounterWidget->ShowSkillAnim();
    return true;
}

bool CEncounter::ProcessEvent(const CClearEnemyEvent*)
{
    ClearEnemy();
    return true;
}

bool CEncounter::ProcessEvent(const CClearEnemyNodeEvent*)
{
    ClearEnemyNode();
    return true;
}

bool CEncounter::ProcessEvent(const CHideEnemyEvent*)
{
    HideEnemyFigure();
    return true;
}

bool CEncounter::ProcessEvent(const CNextEnemyEvent*)
{
    NextEnemy();
    return true;
}

bool CEncounter::ProcessEvent(const CFinishEncounterEvent* event)
{
    const std::string name = _currentEnemy.GetInstanceOfName();
    // False when the event asks to skip the animation or there is no widget to play it. The fight
    // then stops at the end of this handler.
    const bool animate = !event->SkipAnimation && _encounterWidget;
    if (event->Victory)
    {
        // A won fight lifts the player's defeated flag even if the player fell along with the last
        // enemy. That case is told apart by IsPlayerAlive and gets the bloody victory.
        if (_player)
            _player->SetDefeated(false);
        if (animate && IsPlayerAlive())
            _encounterWidget->ShowVictoryAnim();
        else if (animate)
            _encounterWidget->ShowBloodyVictoryAnim();
        if (_plot)
            _plot->OnCombatWon(name);
        if (_achievementsManager)
            _achievementsManager->OnCombatWon();
    }
    else
    {
        if (_player)
            _player->SetDefeated(true);
        // True for an ambusher that won with its first turn: no player turn was completed (0) and
        // one enemy turn was (1). Once the player has completed a turn, the ordinary defeat is
        // shown.
        const bool ambushed = _currentEnemy.GetAmbusher() && _playerTurn == 0 && _enemyTurn == 1;
        if (animate && ambushed)
            _encounterWidget->ShowAmbushDefeatAnim();
        else if (animate)
            _encounterWidget->ShowDefeatAnim();
        if (_plot)
            _plot->OnCombatLost(name);
        if (_achievementsManager)
            _achievementsManager->OnCombatLost();
    }
    // Reported for both outcomes and ahead of a possible Stop.
    if (_achievementsManager)
        _achievementsManager->OnCombatFinished(static_cast<int>(_fizzledSkills));
    // Without a screen no animation would ever end the fight, so it ends here.
    if (!animate)
        Stop();
    return true;
}

bool CEncounter::ProcessEvent(const CDisplaceSkillEvent* event)
{
    if (!IsSlotIndex(event->Slot))
        return true;
    const unsigned int slot = static_cast<unsigned int>(event->Slot);
    // The old instance stays in the slot during the draw, so a refill in ResetCombatSkills still
    // sees it as on screen and does not hand back the same copy that is being replaced.
    _combatSkillsSlots[slot].SetSlot(CCombatSkill::NoSlot);
    // A named skill is taken straight from the manager, without marking a deck entry as used. A
    // name that is not found gives null, which empties the slot.
    CCombatSkill* skill = event->Skill.empty() ? RollCombatSkill() : FindCombatSkill(event->Skill);
    SetCombatSkillSlot(slot, skill);
    return true;
}

bool CEncounter::ProcessEvent(const CDisplaceAllSkillsEvent*)
{
    // The slots change one after another. If the deck is refilled on the way, the old skills in
    // the slots not yet reached still count as shown.
    for (unsigned int slot = 0; slot < OfferedSlotCount; ++slot)
        SetCombatSkillSlot(slot, RollCombatSkill());
    return true;
}

bool CEncounter::ProcessEvent(const CEncounterBubbleEvent* event)
{
    CTextBubbleWidget* bubble = _mainScene ? _mainScene->GetTextBubbleWidget() : nullptr;
    // A lesson told in the middle of the fight closes the prompt of a skill chosen before it came:
    // the bubble would lie over the prompt's texts.
    if (bubble && _encounterWidget)
        _encounterWidget->CloseSkillPrompt();
    if (bubble)
    {
        // No wider than the prompt, in whose place it stands: wider, it would reach the log and the foe.
        const float lineWidth = 560.0f;
        const cocos2d::Vec2 target = GetDefaultScreenPosition();
        bubble->Show(event->Text, event->Position, event->Modal, static_cast<ARROW>(0), target,
                     static_cast<ARROW>(0), target, lineWidth);
    }
    return true;
}

bool CEncounter::ProcessEvent(const CEncounterBubbleArrowEvent* event)
{
    CTextBubbleWidget* bubble = _mainScene ? _mainScene->GetTextBubbleWidget() : nullptr;
    if (bubble)
    {
        // Closes a bubble that is still open so that this one replaces it. Arrows and line width
        // come from the event here, unlike in the plain bubble above.
        bubble->ForceHide();
        bubble->Show(event->Text, event->Position, event->Modal, event->FirstArrow, event->FirstArrowTarget,
                     event->SecondArrow, event->SecondArrowTarget, event->LineWidth);
    }
    return true;
}

bool CEncounter::ProcessEvent(const CCharacterSpeakEvent* event)
{
    CEncounterSpeechWidget* speech = _encounterWidget ? _encounterWidget->GetSpeechWidget() : nullptr;
    if (speech)
        speech->Show(event->Character, event->CharacterNode, event->TextKey, event->Slot);
    return true;
}

bool CEncounter::ProcessEvent(const CSwapCharacterEvent* event)
{
    // Side 0 is the player's slot and side 1 the enemy's; another value changes nothing.
    const int side = static_cast<int>(event->Slot);
    CCharacterSlot* slot = side == 0 ? PlayerSlot() : side == 1 ? EnemySlot() : nullptr;
    if (slot)
        slot->Set(event->Character, event->CharacterNode, false);
    return true;
}

bool CEncounter::ProcessEvent(const CEncounterDeathEvent* event)
{
    CDeathPopupWidget* popup = _mainScene ? _mainScene->GetDeathPopupWidget() : nullptr;
    if (popup)
        popup->Show(event->Character);
    return true;
}

bool CEncounter::ProcessEvent(const CEncounterHighlightWidgetEvent* event)
{
    if (event->Widget)
        event->Widget->ShowGlow();
    return true;
}

bool CEncounter::ProcessEvent(const CHidePlayerEvent*)
{
    CCharacterSlot* slot = PlayerSlot();
    if (slot && slot->IsVisible())
        slot->Hide();
    return true;
}

bool CEncounter::ProcessEvent(const CShowPlayerKnockbackEvent*)
{
    if (CCharacterSlot* slot = PlayerSlot())
        slot->PlayKnockbackAnimation();
    return true;
}

bool CEncounter::ProcessEvent(const CShowEnemyKnockbackEvent*)
{
    if (CCharacterSlot* slot = EnemySlot())
        slot->PlayKnockbackAnimation();
    return true;
}

bool CEncounter::ProcessEvent(const CShowItemTriggerEvent* event)
{
    CTriggerPopupWidget* popup = _encounterWidget ? _encounterWidget->GetTriggerPopup() : nullptr;
    if (popup)
        popup->ShowItem(event->Item, event->Message, event->Fortitude, event->Defense, event->Willpower);
    return true;
}

bool CEncounter::ProcessEvent(const CShowEffectTriggerEvent* event)
{
    CTriggerPopupWidget* popup = _encounterWidget ? _encounterWidget->GetTriggerPopup() : nullptr;
    if (popup)
        popup->ShowEffect(event->Effect, event->Message);
    return true;
}

bool CEncounter::ProcessEvent(const CShowEncounterDarkScreenEvent*)
{
    if (CDarkScreenWidget* dark = _mainScene ? _mainScene->GetDarkScreenWidget() : nullptr)
        dark->Show();
    return true;
}

bool CEncounter::ProcessEvent(const CHideEncounterDarkScreenEvent*)
{
    if (CDarkScreenWidget* dark = _mainScene ? _mainScene->GetDarkScreenWidget() : nullptr)
        dark->Hide();
    return true;
}

bool CEncounter::ProcessEvent(const CEncounterKillButtonEvent*)
{
    if (_encounterWidget)
        _encounterWidget->ShowKillButton();
    return true;
}

bool CEncounter::ProcessEvent(const CEncounterQuestEvent* event)
{
    // One event serves both ends of a quest: Completed chooses between finishing it and receiving
    // it.
    if (_player && event->Completed)
        _player->CompleteQuest(event->QuestName);
    else if (_player)
        _player->ReceiveQuest(event->QuestName);
    return true;
}

bool CEncounter::ProcessEvent(const CPlayerSpecialAnimationEvent* event)
{
    ShowPlayerSpecialAnimation(event->AnimName);
    return true;
}

bool CEncounter::ProcessEvent(const CEnemySpecialAnimationEvent* event)
{
    ShowEnemySpecialAnimation(event->AnimName);
    return true;
}

bool CEncounter::ProcessEvent(const CShowCombatSkillsEvent*)
{
    // Locked before the widget is called, so that the next event waits while the buttons appear.
    // Without a widget there is nothing to wait for, and the lock is given back at once so the
    // queue does not stall.
    EncounterQueue()->Lock();
    if (_encounterWidget)
        _encounterWidget->ShowCombatSkills();
    else
        EncounterQueue()->Unlock();
    return true;
}

bool CEncounter::ProcessEvent(const CHideCombatSkillsEvent*)
{
    // Same pattern as for showing: the popup queued behind this event waits while the buttons are
    // being hidden.
    EncounterQueue()->Lock();
    if (_encounterWidget)
        _encounterWidget->HideCombatSkills();
    else
        EncounterQueue()->Unlock();
    return true;
}

bool CEncounter::ProcessEvent(const CRestoreStatsEvent*)
{
    // Between the fighters' turns: a turn of its own in the log, told as it happens, so that the
    // displays change with the lines that say why.
    _log.TurnStart("Vavizovu");
    if (_player)
    {
        // Each stat is judged by itself: at 7 it is given 10 points, at 8 it is left as it is.
        if (_player->GetFortitude() < 8)
            _player->AddFortitude(10);
        if (_player->GetDefense() < 8)
            _player->AddDefense(10);
        if (_player->GetWillpower() < 8)
            _player->AddWillpower(10);
    }
    _log.LockRecord();
    if (_encounterWidget)
        _encounterWidget->SetSkillAnim("VavizovuHealSkillAnim", "Heal.ogg");
    Queue(new CShowSkillAnimEvent());
    return true;
}

bool CEncounter::ProcessEvent(const CDestroyItemEvent* event)
{
    // The popup gets its data from the event, so it does not depend on the item still being in the
    // player's possession.
    ShowItemLoss(event->ItemType, event->ItemNode, event->ItemName);
    if (_player)
        _player->RemoveItem(event->ItemName);
    return true;
}

void CEncounter::ShowItemLoss(EItemType type, const std::string& node, const std::string& name)
{
    // The name serves as the localisation key for the text shown. Without a main scene the loss
    // goes unannounced, but the callers still remove the item.
    CItemOutcomeResultWidget* popup = _mainScene ? _mainScene->GetItemOutcomeResultWidget() : nullptr;
    if (popup)
        popup->Show(type, node, Localized(name.c_str()), true, true, ITEM_ACTION_LOSS, std::string());
}

bool CEncounter::ProcessEvent(const CDestroyRandomItemEvent*)
{
    CItem* item = _player ? _player->GetRandomItem(ITEM_TYPE_USABLE, true) : nullptr;
    if (!item)
        return true;
    // The popup is filled from the item before the item leaves the player.
    ShowItemLoss(item->GetType(), item->GetGUINode(), item->GetName());
    _player->RemoveItem(item);
    return true;
}

bool CEncounter::ProcessEvent(const CEncounterCrossFadeMusicEvent* event)
{
    CAudioSystem::CrossFadeMusic(event->TrackName, event->Loop);
    // Starting a looping track also lifts the lock on looping music; a track played once leaves
    // the lock as it is.
    if (event->Loop)
        CAudioSystem::UnlockLoopingMusic();
    return true;
}

bool CEncounter::ProcessEvent(const CEncounterFadeOutMusicEvent*)
{
    CAudioSystem::FadeMusicOut(false);
    return true;
}

bool CEncounter::ProcessEvent(const CEncounterLockLoopingMusicEvent*)
{
    CAudioSystem::LockLoopingMusic();
    return true;
}

bool CEncounter::ProcessEvent(const CEncounterUnlockLoopingMusicEvent*)
{
    CAudioSystem::UnlockLoopingMusic();
    return true;
}
