#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Base/Vec2.h"
#include "Game/Actor.h"
#include "Game/Item.h"
#include "Game/Locations/ExtraLocation.h"
#include "Game/Player/CombatSkillContainer.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/PassiveSkill.h"
#include "Game/Player/PassiveSkillContainer.h"
#include "Game/Player/PlayerStory.h"

class CAchievementsManager;
class CCombatSkill;
class CCombatSkillsManager;
class CEncounter;
class CItemsManager;
class CLocation;
class CLocationsManager;
class CMainScene;
class CMerchantsManager;
class CPlace;
class CPlacesManager;
class CQuestsManager;
class CStatisticData;
struct SAudioPlayerLink;

// The kinds of skill slots and lists: passive, free, combat.
enum ESKillType
{
    SKILL_TYPE_PASSIVE = 0,
    SKILL_TYPE_FREE = 1,
    SKILL_TYPE_COMBAT = 2,
};

// One row of the skills screens: a slot and what it holds.
struct SSkillInfo
{
    bool empty = true;
    std::string name;
    std::string icon;
};

// The script binding of the hero (script class "Player"). One line per method, property or called
// script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_PLAYER_BINDING(METHOD, PROPERTY, HOOK)                 \
    METHOD(GetLastOutcome, "")                                          \
    METHOD(InnBlocked, "")                                              \
    METHOD(LearnSkillFromItem, "skillName")                             \
    METHOD(IsWeaponCursed, "")                                          \
    METHOD(IsItemEquipped, "itemName")                                  \
    METHOD(GetWeaponPrice, "")                                          \
    METHOD(GetWeaponType, "")                                           \
    METHOD(GetInventoryRank, "")                                        \
    METHOD(GetEquippedDefense, "")                                      \
    METHOD(GetPotionTypeCount, "")                                      \
    METHOD(GetSkillFizzleChance, "skillName")                           \
    METHOD(GetEquippedCursedItemsCount, "")                             \
    METHOD(GetEmptyItemSlotsCount, "")                                  \
    METHOD(GetAccessoryWillpowerBonus, "")                              \
    METHOD(GetWeaponWillpowerBonus, "")                                 \
    METHOD(GetAccessoryFortitudeBonus, "")                              \
    METHOD(GetWeaponFortitudeBonus, "")                                 \
    METHOD(ApplyWeaponBonuses, "")                                      \
    METHOD(ApplyAccessoryBonuses, "")                                   \
    METHOD(ApplyGarbBonuses, "")                                        \
    METHOD(ClearWeaponBonuses, "")                                      \
    METHOD(ClearAccessoryBonuses, "")                                   \
    METHOD(ClearGarbBonuses, "")                                        \
    METHOD(RefreshItemBonuses, "")                                      \
    METHOD(AddSkillFromItem, "skillName")                               \
    METHOD(RemoveSkillFromItem, "skillName")                            \
    METHOD(GetPassiveSkillLevel, "passiveSkill")                        \
    METHOD(AddPassiveSkill, "passiveSkill, level")                      \
    METHOD(PlaySpecialAnimation, "animName")                            \
    METHOD(GetLuckValue, "")                                            \
    METHOD(OnLocationExplored, "")                                      \
    METHOD(ResetClickCounter, "")                                       \
    PROPERTY(CanRollLocations, bool, Saved, Plain)                      \
    PROPERTY(Garb, std::string, Settable, Hooked)                       \
    PROPERTY(Weapon, std::string, Settable, Hooked)                     \
    PROPERTY(Accessory, std::string, Settable, Hooked)                  \
    PROPERTY(Currency, int, Saved, Hooked)                              \
    PROPERTY(Ring1LocationsExplored, int, Saved, Plain)                 \
    PROPERTY(Ring2LocationsExplored, int, Saved, Plain)                 \
    PROPERTY(CurrentRing, int, Saved, Hooked)                           \
    PROPERTY(LocationsTier, int, Saved, Hooked)                         \
    PROPERTY(ClickCount, int, Saved, Plain)                             \
    PROPERTY(MusicOverride, std::string, Saved, Plain)                  \
    PROPERTY(LocationMusicLock, bool, Saved, Plain)                     \
    PROPERTY(LoopingMusicLock, bool, Saved, Plain)                      \
    PROPERTY(LocationsSinceLastEvent, int, Saved, Plain)                \
    HOOK(GetRing1Place, std::string())                                  \
    HOOK(GetRing2Place, std::string())

// The hero: the one actor the user controls. It wears a weapon, a garb and an accessory, fights with
// the skills in its ten combat slots, carries passive and free skills as effects while they are
// slotted, keeps its learned skills in three containers, and rebuilds all of it from the chunk
// "Player" when a save is loaded.
// The hooks of the Hooked properties (OnSetCurrentRing, OnSetLocationsTier and OnSetCurrency clamp,
// OnSetGarb, OnSetWeapon and OnSetAccessory equip) are declared by the binding.
class CPlayer : public CActor, public IInventoryListener, public IItemOwner
{
    GALDMERE_LUA_SAVED_BINDING(CPlayer, CActor, "Player", GALDMERE_PLAYER_BINDING)

public:
    static constexpr unsigned int CombatSkillSlotCount = 10;
    // What the clamping hooks make of a ring, a tier and coins: a save holding another value holds
    // what no game wrote.
    static int ClampRing(int ring);
    static int ClampTier(int tier);
    static int ClampCurrency(int currency);
    static constexpr unsigned int PassiveSkillSlotCount = 3;
    static constexpr int MaxLuckValue = 15;

    using CombatSkillSlots = std::array<CCombatSkill*, CombatSkillSlotCount>;
    using PassiveSkillSlots = std::vector<CPassiveSkill>;

    CPlayer();
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    // Inventory listener.
    void OnItemAdded(CInventory* inventory, CItem* item) override;
    void OnItemRemoved(CInventory* inventory, CItem* item) override;
    virtual ~CPlayer();
    // The stats (the actor's), then the learned combat, passive and free skills, as children.
    void OnRegisterSaveDataInterface() override;

    // Equipment (each slot type is the EItemType of the slot: weapon, garb, accessory).
    // `name` comes back as the name of the item now in the slot, empty when it is empty.
    virtual void SetItem(std::string& name, EItemType slotType, CItem*& slot);
    virtual void SaveItem(const std::string name, EItemType slotType);
    virtual std::string LoadItem(EItemType slotType);
    // Skill slots.
    virtual void SaveCombatSkill(unsigned int index, const std::string name);
    virtual void LoadCombatSkill(unsigned int index);
    virtual void SavePassiveSkills();
    virtual void LoadPassiveSkills();

    // Wiring, in the order the game manager calls it.
    void InitInventory(CInventory* inventory);
    void InitItemsManager(CItemsManager* items) { _itemsManager = items; }
    void InitEffectsManager(CEffectsManager* manager) override;
    void InitLocationsManager(CLocationsManager* locations) { _locationsManager = locations; }
    void InitCombatSkillsManager(CCombatSkillsManager* combatSkills);
    void InitPlacesManager(CPlacesManager* places) { _placesManager = places; }
    void InitMerchantsManager(CMerchantsManager* merchants) { _merchantsManager = merchants; }
    void InitStatisticData(CStatisticData* statistics) { _statisticData = statistics; }
    void InitPlot(IPlayerStory* plot) { _plot = plot; }
    void InitGuiMainScene(CMainScene* scene);
    void InitAchievementsManager(CAchievementsManager* achievements) { _achievementsManager = achievements; }
    void InitQuestsManager(CQuestsManager* quests) { _questsManager = quests; }
    CInventory* GetInventory() const { return _inventory; }
    CCombatSkillsManager* GetCombatSkillsManager() const { return _combatSkillsManager; }
    CCombatSkillContainer& GetAvailableCombatSkills() { return _availableCombatSkills; }
    CPassiveSkillContainer& GetAvailablePassiveSkills() { return _availablePassiveSkills; }
    CPassiveSkillContainer& GetAvailableFreeSkills() { return _availableFreeSkills; }

    // Item owner: the stats and effects every item changes and asks about.
    const std::vector<CStat*>& GetStats() const override { return CStatsOwner::GetStats(); }
    bool HasEffect(const std::string& name) override { return CActor::HasEffect(name); }
    bool HasItem(const std::string& name) override;
    void ApplyWeaponBonuses() override { ChangeSlotBonuses(_weapon, true); }
    void ApplyGarbBonuses() override { ChangeSlotBonuses(_garb, true); }
    void ApplyAccessoryBonuses() override { ChangeSlotBonuses(_accessory, true); }
    void ClearWeaponBonuses() override { ChangeSlotBonuses(_weapon, false); }
    void ClearGarbBonuses() override { ChangeSlotBonuses(_garb, false); }
    void ClearAccessoryBonuses() override { ChangeSlotBonuses(_accessory, false); }
    void RefreshItemBonuses();

    CItem* GetGarbItem() const { return _garb; }
    CItem* GetWeaponItem() const { return _weapon; }
    CItem* GetAccessoryItem() const { return _accessory; }
    int GetHighestRankAllowed();
    bool CanWearItem(CItem* item);
    // Whether the equipment screen may be left: a weapon worn as accessory needs "Ambidexterity",
    // and neither accessory nor garb may outrank what the effects allow.
    bool IsEquipmentValid();
    void RegisterEffectsOnItemEquipped(const std::string itemName);
    void RegisterEffectsOnItemUnequipped(const std::string itemName);

    // Equipment queries (an empty slot reads as nothing).
    bool IsItemEquipped(const std::string itemName);
    bool IsWeaponCursed();
    int GetWeaponPrice();
    std::string GetWeaponType();
    int GetWeaponFortitudeBonus();
    int GetWeaponWillpowerBonus();
    int GetAccessoryFortitudeBonus();
    int GetAccessoryWillpowerBonus();
    int GetEquippedDefense();
    int GetEquippedCursedItemsCount();
    int GetEmptyItemSlotsCount();
    int GetEquippedCount(CItem* item) const;
    bool IsOnlyCopyEquipped(CItem* item);
    bool HasRestorativeItemInternal() override;
    int GetInventoryRank();
    int GetPotionTypeCount();

    // Items: AddItem gives the inventory's result (CInventory::EAddResult), 0 for no such item.
    int AddItem(CItem* item, std::string& displaced);
    int AddItem(const std::string itemName, std::string& displaced);
    int AddItem(const std::string itemName);
    void RemoveItem(const std::string itemName);
    void RemoveItem(CItem* item);
    void UseItem(const std::string itemName);
    // A stat potion teaches its free skill once; true when it did now.
    bool LearnSkillFromItem(std::string statName);
    // A held item of that type to destroy whose "Destructible" equals the flag, never the only
    // copy of an equipped item; null when there is none.
    CItem* GetRandomItem(EItemType type, bool destructible);

    // Combat skill slots.
    const CombatSkillSlots& GetCombatSkills() const { return _combatSkills; }
    void SetCombatSkill(unsigned int index, const std::string name);
    unsigned int GetSlottedCombatSkillCount() const;
    void ClearSlottedCombatSkills();
    // Empties every slot holding the skill, one learned copy back per slot; how many were emptied.
    int UnslotAllInstancesOfSkill(const std::string name);
    void AddSkillFromItem(const std::string skillName);
    void RemoveSkillFromItem(const std::string skillName);
    float GetSkillFizzleChance(std::string skillName);

    // Passive and free skill slots; a slot's text is the skill with its roman level suffix.
    const PassiveSkillSlots& GetPassiveSkills() const { return _passiveSkills; }
    const PassiveSkillSlots& GetFreeSkills() const { return _freeSkills; }
    int GetPassiveSkillSlot(const std::string name) const;
    int GetFreeSkillSlot(const std::string name) const;
    int GetPassiveSkillLevel(const std::string passiveSkill);
    void SetPassiveSkill(unsigned int index, const std::string name);
    void SetFreeSkill(unsigned int index, const std::string name);
    void ClearSlottedPassiveSkills();
    void ClearSlottedFreeSkills();
    // A passive or free skill learned at a level: re-slotted when its previous level is slotted,
    // else put into (or raised in) the learned list.
    void AddPassiveSkill(const std::string passiveSkill, int level);
    void SetSkill(ESKillType kind, unsigned int index, const std::string name);
    void GetSkills(ESKillType kind, std::vector<SSkillInfo>& rows);
    void RegisterEffectsOnSkillSlotted(const std::string skillName);
    void RegisterEffectsOnSkillUnslotted(const std::string skillName);

    // Combat and small hooks.
    void OnEncounterEnd() override;
    void RemoveExhaustion();
    // The stacks of the three exhaustions (Fortitude, Defense, Willpower), and a cut of each back
    // to at most the stacks given.
    std::array<int, 3> GetExhaustionStacks();
    void LimitExhaustionStacks(const std::array<int, 3>& stacks);
    // Writes the stacks of the effects the hero carries from fight to fight that no load of his
    // gear or skills brings back (the exhaustions, the drains, a healing) into the save tree; the
    // whole-game saves call it, since the stacks change in many places and only what a save holds
    // must agree with them. A load pushes them back.
    void SaveCarriedEffects();
    void ResetStats();
    void OnDamageCheckStart(const std::string skillName);
    void OnDamageCheckEnd();
    int OnTakeFortitudeDamage(int damage, int most) override;
    int OnTakeWillpowerDamage(int damage, int most) override;
    void PlaySpecialAnimation(const std::string animName);
    int GetLuckValue();
    void ResetClickCounter() { SetClickCount(0); }
    void DebugDrawBegin() override {}

    // Rebuilds the player from its chunk: the script afresh, equipment, skill slots, potion flags
    // and locations; the properties and the children follow in the load cascade.
    void OnLoadData() override;
    // What a save's hero holds that its load could not resolve: no place or one the game does not
    // have, a worn item or a slotted skill the game does not have.
    std::string FindLoadFault(const CSaveData& chunk, const CSaveData& tree) const override;

    // Locations, last outcome and quests.
    CPlace* GetCurrentLocation() const { return _currentLocation; }
    const std::vector<CPlace*>& GetNextLocations() const { return _nextLocations; }
    void SetCurrentLocation(CPlace* place, bool skipHooks);
    void SetCurrentLocation(const std::string locationName);
    void TravelTo(CPlace* place, bool skipHooks);
    CPlace* TravelTo(unsigned int slot, bool skipHooks);
    CPlace* TravelTo(const char* locationName);
    void SetNextLocation(CPlace* place, unsigned int slot);
    void SetNextLocation(const std::string locationName, unsigned int slot);
    const std::vector<CPlace*>& RollNextLocations();
    void SaveLocations();
    void BlockLocation(const std::string locationName);
    void UnblockLocation(const std::string locationName);
    bool InnBlocked() const;
    const std::vector<std::string>& GetBlockedLocations() const { return _blockedLocations; }
    void AddExtraLocation(const std::string locationName, int ring);
    void RemoveExtraLocation(const std::string locationName, int ring);
    const std::vector<ExtraLocation>& GetExtraLocations() const { return _extraLocations; }
    void OnLocationExplored();
    std::string GetLastOutcome() const { return _lastOutcome; }
    void SetLastOutcome(const std::string outcome);
    void ReceiveQuest(const std::string questName);
    void CompleteQuest(const std::string questName);
    // Set and cleared by the game flow around a forced travel.
    bool IsTravelForced() const { return _forcedTravel; }
    void SetTravelForced(bool forced) { _forcedTravel = forced; }

    bool GetFortitudePotionUsed() const { return _fortitudePotion; }
    bool GetWillpowerPotionUsed() const { return _willpowerPotion; }
    bool GetLuckPotionUsed() const { return _luckPotion; }

private:
    // While a load is rebuilding the inventory or the player, nothing may be written into the tree
    // just read: the player's chunk is about to be read back as it stands.
    bool IsSaveTreeLoading() const;
    void ChangeSlotBonuses(CItem* item, bool apply);
    // Whether the item may be worn in that slot, as equipping and a save's check take it.
    static bool FitsSlot(CItem* item, EItemType slotType);
    // Empties the garb, weapon and accessory slots that hold the item, through their properties.
    void UnequipEverywhere(CItem* item);
    // The potion flags in the order Fortitude, Willpower, Luck.
    bool& PotionFlag(int potion);
    CCombatSkill* FindCombatSkill(const std::string& name) const;
    void SetGroupSkill(PassiveSkillSlots& group, unsigned int index, const std::string& name);
    static int FindGroupSlot(const PassiveSkillSlots& group, const std::string& name);
    template <typename THook>
    void ForEachAttachedEffect(THook hook);
    void SaveBlockedLocations();
    void SaveExtraLocations();
    void LoadCarriedEffects();
    void LoadLocations();
    CSaveData* GetLocationsChunk();
    // Whether travel may write its part of the save: not before registration, nor while a load reads
    // the tree back.
    bool CanSaveLocations() const;
    // The location of that name, else the place, else the merchant; null when none has it.
    CPlace* FindLocationOrPlace(const std::string& name) const;
    // A slot of the chunk of that list ("CombatSkills", "PassiveSkills", "FreeSkills") as the
    // load takes it into `name`: none, or a skill of the game at a level it has. Why not, or empty.
    std::string ReadSkillSlot(const CSaveData* slots, const char* list, unsigned int index, std::string& name) const;
    // Why the hero cannot stand on that ring or draw locations of that tier: the hook would bend
    // it, or no location of the world has it. Empty when it can.
    std::string FindRingFault(int ring) const;
    std::string FindTierFault(int tier) const;
    // Either of them: `hooked` is what the property's hook makes of `value`, `has` whether a
    // location has it.
    std::string FindWorldFault(int value, int hooked, const char* what, const std::function<bool(CLocation&)>& has) const;
    // The place the Locations chunk says the hero stands at, as the load takes it; null and why in
    // `fault` when it names none of the game.
    CPlace* ReadCurrentPlace(const CSaveData* locations, std::string* fault) const;
    // The item a slot of the hero's chunk holds, as the load puts it on: an item of the game that
    // fits the slot and that `pack` (the pack's chunk) holds; null and why in `fault` otherwise,
    // and null with no fault for an empty slot.
    CItem* ReadWornItem(const CSaveData* chunk, const CSaveData* pack, EItemType slotType, std::string* fault) const;
    // What of the Locations chunk the load would not take: places the game lacks in any list,
    // elements of no list.
    std::string FindLocationsFault(const CSaveData& locations) const;
    // The service place the player script offers on rings 1 and 2: a merchant, else a place.
    CPlace* RollRingPlace(int ring);
    // The entering hooks of a place: achievements, the story, then the place's own script.
    void EnterPlace(CPlace* place);
    // An invisible player passes a location by: it counts as explored and its outcome is skipped.
    void PassUnseen();

    CCombatSkillContainer _availableCombatSkills;
    CPassiveSkillContainer _availablePassiveSkills;
    CPassiveSkillContainer _availableFreeSkills;
    const char* const _locationsChunk = "Locations";
    const char* const _currentLocationElement = "CurrentLocation";
    const char* const _blockedLocationsChunk = "BlockedLocations";
    const char* const _extraLocationsChunk = "ExtraLocations";
    CItem* _garb;
    CItem* _weapon;
    CItem* _accessory;
    CItemsManager* _itemsManager;
    CInventory* _inventory;
    CPlace* _currentLocation;
    std::vector<CPlace*> _nextLocations;
    std::string _lastOutcome;
    std::vector<std::string> _blockedLocations;
    std::vector<ExtraLocation> _extraLocations;
    CLocationsManager* _locationsManager;
    CPlacesManager* _placesManager;
    CMerchantsManager* _merchantsManager;
    CAchievementsManager* _achievementsManager;
    CQuestsManager* _questsManager;
    CStatisticData* _statisticData;
    CombatSkillSlots _combatSkills;
    CCombatSkillsManager* _combatSkillsManager;
    PassiveSkillSlots _passiveSkills;
    PassiveSkillSlots _freeSkills;
    CMainScene* _mainScene;
    IPlayerStory* _plot;
    bool _fortitudePotion;
    bool _willpowerPotion;
    bool _luckPotion;
    bool _forcedTravel;

};

// The player's side of the audio system's link (CAudioSystem::InitPlayerLink).
extern const SAudioPlayerLink PlayerAudioLink;
