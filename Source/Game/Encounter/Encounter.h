#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Events/EncounterEvents.h"
#include "Events/EventDispatcher.h"
#include "Game/CombatSkill.h"
#include "Game/Encounter/EncounterLog.h"
#include "Game/Encounter/FightDraws.h"
#include "Game/Encounter/FightPreview.h"
#include "Game/Enemy.h"
#include "Scripting/LuaBinding.h"

class CAchievementsManager;
class CAudioSystem;
class CCharacterSlot;
class CCombatSkillsManager;
class CEffectsManager;
class CEnemiesManager;
class CEncounterWidget;
class CItemsManager;
class CMainScene;
class CPlayer;
class CPlot;
class CRecord;
class CStatsWidget;

// What a skill preview reports to the skill prompt.
struct SCombatSkillTest
{
    std::string SkillName;
    std::string Description;
    int32_t FizzleChance = 0;
    int32_t FortitudeDamage = 0;
    int32_t DefenseDamage = 0;
    int32_t WillpowerDamage = 0;
};

// The script binding of the running fight (script class "Encounter"). One line per method, property
// or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_ENCOUNTER_BINDING(METHOD, PROPERTY, HOOK)                                     \
    METHOD(Log, "comment")                                                                     \
    METHOD(UseCombatSkill, "slot")                                                             \
    METHOD(DisplaceSkill, "slot")                                                              \
    METHOD(DisplaceSkillWith, "slot, skill")                                                   \
    METHOD(DisplaceAllSkills, "")                                                              \
    METHOD(GetPlayerTurn, "")                                                                  \
    METHOD(GetEnemyTurn, "")                                                                   \
    METHOD(GetTurn, "")                                                                        \
    METHOD(IsEnemyTurn, "")                                                                    \
    METHOD(IsPlayerTurn, "")                                                                   \
    METHOD(PlayerTakesExtraTurn, "")                                                           \
    METHOD(EnemyTakesExtraTurn, "")                                                            \
    METHOD(GetFizzledSkills, "")                                                               \
    METHOD(GetPlayerSkill, "slot")                                                             \
    METHOD(IsPlayerSkillAvailable, "skill")                                                    \
    METHOD(LockCombatSkill, "slot")                                                            \
    METHOD(UnlockCombatSkill, "slot")                                                          \
    METHOD(LockCombatSkillByName, "name")                                                      \
    METHOD(UnlockCombatSkillByName, "name")                                                    \
    METHOD(DestroyItem, "name")                                                                \
    METHOD(DestroyRandomItem, "")                                                              \
    METHOD(ShowItemTrigger, "itemName, message, fortitude, defense, willpower")                \
    METHOD(ShowEffectTrigger, "effectName, message")                                           \
    METHOD(TutorialVavizovuRestore, "")                                                        \
    PROPERTY(Loot, bool, Settable, Plain)                                                      \
    PROPERTY(DamageCheck, bool, Settable, Plain)                                               \
    HOOK(OnStart, void())                                                                      \
    HOOK(OnStop, void())

// The turn-based fight: one enemy at a time (several in a row in a sequence) against the player,
// the ten-skill deck with three offered skills, and the consumer of the encounter queue. Every
// step that waits for an animation goes through that queue.
class CEncounter : public CLuaObject, public CEventDispatcher<CEncounterEvent>
{
    GALDMERE_LUA_BINDING(CEncounter, CLuaObject, "Encounter", GALDMERE_ENCOUNTER_BINDING)

public:
    static constexpr unsigned int OfferedSlotCount = 3;
    static constexpr unsigned int DeckSize = 10;

    CEncounter();
    ~CEncounter() override = default;
    CEncounter(const CEncounter&) = delete;
    CEncounter& operator=(const CEncounter&) = delete;

    void InitPlayer(CPlayer* player) { _player = player; }
    void InitPlot(CPlot* plot) { _plot = plot; }
    void InitEffectsManager(CEffectsManager* manager);
    void InitEnemiesManager(CEnemiesManager* manager) { _enemiesManager = manager; }
    void InitCombatSkillsManager(CCombatSkillsManager* manager) { _combatSkillsManager = manager; }
    void InitItemsManager(CItemsManager* manager) { _itemsManager = manager; }
    void InitAchievementsManager(CAchievementsManager* manager) { _achievementsManager = manager; }
    void SetEncounterWidget(CEncounterWidget* widget);
    void InitGuiMainScene(CMainScene* scene) { _mainScene = scene; }
    void InitAudioSystem(CAudioSystem* audioSystem) { _audioSystem = audioSystem; }

    void OnInit() override;

    // Fight control.
    void Start(const char* enemyName, bool keepEnemyNode, bool multi);
    void Start(const std::vector<std::string>& enemies);
    void Stop();
    bool CheckStatus();
    void NextEnemy();
    void EnemyAttack();
    void SpawnEnemy(CEnemy* enemyTemplate);
    void GetLootDrop();
    void ClearEnemy();
    void ClearEnemyNode();
    void PlayerTakesExtraTurn();
    void EnemyTakesExtraTurn();
    void Update(float dt);
    bool DispatchEvent(const CEncounterEvent* event) override;
    // Takes ownership of the record. The text form is the script's Log.
    void LogRecord(CRecord* record);
    void Log(const std::string& comment);

    // Queries.
    // The open preview refuses what it cannot put back; the fighters write through it.
    const CFightPreview& Preview() const { return _preview; }
    CFightDraws& Draws() { return _draws; }
    bool IsActive() const { return _active; }
    // A fighter is down: from the status check that found it until the next enemy comes on or the
    // fight stops, no skill may be used.
    bool IsDecided() const { return _decided; }
    bool IsMulti() const { return _multi; }
    bool MoreToFight() const;
    bool IsPlayerAlive();
    bool IsEnemyAlive();
    CEnemy* GetCurrentEnemy() { return &_currentEnemy; }
    CEncounterLog* GetLog() { return &_log; }
    int GetPlayerTurn() { return static_cast<int>(_playerTurn); }
    int GetEnemyTurn() { return static_cast<int>(_enemyTurn); }
    int GetTurn() { return static_cast<int>(_playerTurn + _enemyTurn); }
    bool IsPlayerTurn() { return _isPlayerTurn; }
    // The player's move of this turn is made (its animation may still play).
    bool HasPlayerMoved() const { return _playerMoved; }
    bool IsEnemyTurn() { return _isEnemyTurn; }
    int GetFizzledSkills() { return static_cast<int>(_fizzledSkills); }
    std::array<CCombatSkill, OfferedSlotCount>& GetCombatSkillsSlots() { return _combatSkillsSlots; }
    void ShowPlayerSpecialAnimation(const std::string& animName);
    void ShowEnemySpecialAnimation(const std::string& animName);

    // The deck.
    void InitCombatSkills();
    void ClearCombatSkills();
    unsigned int CountAvailableCombatSkills() const;
    CCombatSkill* RollCombatSkill();
    CCombatSkill* RollFirstTurnCombatSkill();
    unsigned int ResetCombatSkills();

    // The offered slots.
    void SetCombatSkillSlot(unsigned int slot, CCombatSkill* skill);
    void ClearCombatSkillSlots();
    void DisplaceSkill(int slot);
    void DisplaceSkillWith(int slot, const std::string& skill);
    void DisplaceAllSkills();
    void LockCombatSkill(int slot);
    void UnlockCombatSkill(int slot);
    void ClearCombatSkillLocks();
    int GetSkillSlotFromName(const std::string& skill);
    bool LockCombatSkillByName(const std::string& name);
    bool UnlockCombatSkillByName(const std::string& name);
    bool IsPlayerSkillAvailable(const std::string& skill);
    bool IsCombatSkillLocked(int slot) const { return IsSlotIndex(slot) && _combatSkillLocks[slot]; }
    std::string GetPlayerSkill(int slot);

    // Use and preview.
    void UseCombatSkill(int slot);
    void TestCombatSkill(int slot, SCombatSkillTest& test);

    // What scripts steer.
    void DestroyItem(const std::string& name);
    void DestroyRandomItem();
    void ShowItemTrigger(const std::string& itemName, const std::string& message, int fortitude, int defense,
                         int willpower);
    void ShowEffectTrigger(const std::string& effectName, const std::string& message);
    void TutorialVavizovuRestore();

    // One handler per encounter event class, declared from the event catalogue.
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) bool ProcessEvent(const name* event);
#include "Events/EncounterEvents.def"

private:
    struct SDeckEntry
    {
        CCombatSkill* skill = nullptr;
        bool available = false;
    };

    static bool IsSlotIndex(int slot) { return slot >= 0 && slot < static_cast<int>(OfferedSlotCount); }
    CEnemy* FindEnemyTemplate(const std::string& name);
    CCombatSkill* FindCombatSkill(const std::string& name);
    // The k-th (from 0) available entry that passes the filter becomes unavailable; its skill.
    template <class TFilter>
    CCombatSkill* DrawEntry(unsigned int k, TFilter filter);
    void ResetCounters();
    void OpenLog();
    void EndPlayerTurn();
    void QueueSkillAnimation(const std::string& anim, const std::string& sound);
    template <class TEvent>
    void Queue(TEvent* event);
    // The scene's widgets of the fight; null without a scene.
    CStatsWidget* EnemyStatsWidget() const;
    CCharacterSlot* EnemySlot() const;
    CCharacterSlot* PlayerSlot() const;
    // The enemy stats widget follows the current enemy; with setSlot its figure takes the enemy slot.
    void BindEnemyToScene(bool setSlot);
    // The player has fallen (or can fight no more): the enemy leaves and, unless the story takes
    // over, the fight is lost.
    void DefeatPlayer(const std::string& enemyName);
    // Whether some offered skill can be used now (shown and not locked).
    bool HasUsableSkill() const;
    // The start of the player's turn leaves something to press, or ends the fight when no skill is
    // left to show.
    void OfferAPlayableTurn();
    void HideEnemyFigure();
    // The scene's item popup shows the loss of an item (it burns).
    void ShowItemLoss(EItemType type, const std::string& node, const std::string& name);

    CPlayer* _player;
    CPlot* _plot;
    CMainScene* _mainScene;
    CEnemiesManager* _enemiesManager;
    CEnemy _currentEnemy;
    CEncounterLog _log;
    CCombatSkillsManager* _combatSkillsManager;
    std::array<CCombatSkill, OfferedSlotCount> _combatSkillsSlots;
    std::array<bool, OfferedSlotCount> _combatSkillLocks;
    std::array<SDeckEntry, DeckSize> _combatSkills;
    CItemsManager* _itemsManager;
    CEffectsManager* _effectsManager;
    CAchievementsManager* _achievementsManager;
    CEncounterWidget* _encounterWidget;
    CAudioSystem* _audioSystem;
    bool _active;
    bool _decided;
    bool _multi;
    uint32_t _enemyIndex;
    std::vector<std::string> _enemies;
    uint32_t _playerTurn;
    uint32_t _enemyTurn;
    int32_t _playerExtraTurns;
    int32_t _enemyExtraTurns;
    uint32_t _fizzledSkills;
    bool _isEnemyTurn;
    bool _isPlayerTurn;
    // Whether the player's move of this turn was made.
    bool _playerMoved;
    std::string _mimicAnimNode;
    std::string _mimicSoundEffect;
    CFightDraws _draws;
    CFightPreview _preview;
};
