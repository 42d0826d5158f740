/*
 * Holds the hero's state on the road and in fights: worn items, skill slots, carried effects, the
 * place he stands at and those offered next. Setters change a field, let scripts and effects
 * react, and write the player's chunk unless the player is unregistered or it or the inventory is
 * loading. OnLoadData reads the chunk back through many of the same setters, so that guard keeps a
 * load from overwriting its own source. FindLoadFault judges a save with the same readers. When
 * the inventory loses the last copy of an item, it tells the player, who takes the item off.
 */
#include "Game/Player/Player.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "Audio/AudioPlayerLink.h"
#include "Audio/AudioSystem.h"
#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Game/Achievements/AchievementsManager.h"
#include "Game/CombatSkill.h"
#include "Game/CombatSkillsManager.h"
#include "Game/Encounter/Encounter.h"
#include "Game/Effect.h"
#include "Game/EffectInstance.h"
#include "Game/EffectsManager.h"
#include "Game/ItemsManager.h"
#include "Game/Locations/Location.h"
#include "Game/Locations/LocationsManager.h"
#include "Game/Locations/PlacesManager.h"
#include "Game/Merchants/MerchantsManager.h"
#include "Game/Quest.h"
#include "Game/QuestsManager.h"
#include "Game/StatisticData.h"
#include "Localization/LocalizationSystem.h"
#include "SaveData/SaveDataFile.h"
#include "Utils/Utils.h"

GALDMERE_LUA_SAVED_BINDING_DEFINITIONS(CPlayer, GALDMERE_PLAYER_BINDING)


namespace
{
// The three exhaustion effects a fight leaves behind, in the order they are pushed.
const char* const exhaustionEffects[] = {"FortitudeExhaustion", "DefenseExhaustion", "WillpowerExhaustion"};
// With the exhaustions, what the hero carries from a place to the next fight that neither his gear
// nor his skills bring back on loading: the drains a bad outcome leaves, every draught's boost (a
// potion's vigour for some places, the golden potion's and the idol's fortune, the draughts drunk
// for the next fight), a healing draught or the healer's care, and the tutorial's companion
// tending his wounds. Each one's stacks are saved as an int element of its name.
const char* const otherCarriedEffects[] = {"FortitudeDrain",       "DefenseDrain",       "WillpowerDrain",
                                           "TemporaryFortitude",   "TemporaryDefense",   "TemporaryWillpower",
                                           "GoldenPotionEffect",   "Firebreath",         "Invisibility",
                                           "LightningBottle",      "WillpowerRestoration", "Healing",
                                           "VavizovuRestorationEffect"};
// Beside each one's stacks, the explored places its stack lasts yet, as an int element of its name
// with this added.
const char* const LocationsLeftSuffix = "Locations";
// More stacks than a whole road of fights leaves; a save holding more was not written by a game.
const int MaxCarriedStacks = 999;

// One walk serves both saving and loading, so an effect added to either list is written and read
// back without further changes.
template <typename TVisit>
void ForEachCarriedEffect(TVisit visit)
{
    for (const char* effect : exhaustionEffects)
        visit(effect);
    for (const char* effect : otherCarriedEffects)
        visit(effect);
}

// The stat potions: the stat (also the free skill they teach) and the save element of its flag,
// in the order of the player's three flags.
struct SPotionFlag
{
    const char* stat;
    const char* element;
};
// The position in this table is also the index PotionFlag takes, so the order has to match the
// array there. The element texts are keys in the save: changing one would leave the flag of an
// earlier save unfound.
const SPotionFlag potionFlags[] = {
    {"Fortitude", "ForitiudePotion"},
    {"Willpower", "WillpowerPotion"},
    {"Luck", "LuckPotion"},
};

// The stats a new game starts from.
struct SStartingStat
{
    const char* stat;
    int baseValue;
};
// OnRegisterSaveDataInterface walks this table as well, so a stat listed here is also given a
// least base of 1.
const SStartingStat startingStats[] = {{"Fortitude", 20}, {"Defense", 1}, {"Willpower", 12}};

// Entry 0 allows rank 1, entry 1 rank 2 and entry 2 rank 3; GetHighestRankAllowed depends on that
// order.
const char* const armorAllowances[] = {"AllowArmor1", "AllowArmor2", "AllowArmor3"};

// Slots and list entries are named in the save by their decimal index, so the writers, the readers
// and the fault checks all have to build the name here.
std::string IndexText(unsigned int index)
{
    return std::to_string(index);
}

// The string element of that name, or "" when it is missing or of another type.
std::string ReadString(const CSaveData* chunk, const std::string& name)
{
    std::string value;
    CSaveDataInterface::ReadField(chunk, name, value);
    return value;
}

const CSaveData* ReadChunk(const CSaveData* chunk, const std::string& name)
{
    // The result stays null unless ReadField fills it, and callers test for that. They also pass
    // in a chunk that may itself be null, such as the list of a pack that was not found.
    CSaveData* value = nullptr;
    CSaveDataInterface::ReadField(chunk, name, value);
    return value;
}

// The hero's counters only ever grow from 0.
const char* const counters[] = {"ClickCount", "Ring1LocationsExplored", "Ring2LocationsExplored",
                                "LocationsSinceLastEvent"};

} // namespace

// The list of next places gets its two empty slots here, and the methods that take a slot check it
// against that size. Each learned list has a chunk name of its own, because each saves its skills
// separately.
CPlayer::CPlayer()
    : _availableCombatSkills("AvailableCombatSkills")
    , _availablePassiveSkills("AvailablePassiveSkills")
    , _availableFreeSkills("AvailableFreeSkills")
    , _garb(nullptr)
    , _weapon(nullptr)
    , _accessory(nullptr)
    , _itemsManager(nullptr)
    , _inventory(nullptr)
    , _currentLocation(nullptr)
    , _nextLocations(2, nullptr)
    , _lastOutcome("None")
    , _locationsManager(nullptr)
    , _placesManager(nullptr)
    , _merchantsManager(nullptr)
    , _achievementsManager(nullptr)
    , _questsManager(nullptr)
    , _statisticData(nullptr)
    , _combatSkills{}
    , _combatSkillsManager(nullptr)
    , _passiveSkills(PassiveSkillSlotCount)
    , _freeSkills(PassiveSkillSlotCount)
    , _mainScene(nullptr)
    , _plot(nullptr)
    , _fortitudePotion(false)
    , _willpowerPotion(false)
    , _luckPotion(false)
    , _forcedTravel(false)
{
    SetChunkName("Player");
}

CPlayer::~CPlayer()
{
    // The audio system outlives every game of the process; it must not read this player again.
    CAudioSystem::ReleasePlayer(this);
}

// ----------------------------------------------------------------------------------------------
// Wiring and save participation

void CPlayer::InitInventory(CInventory* inventory)
{
    _inventory = inventory;
    // Without this registration the player would not hear that the last copy of an item is gone,
    // and would go on wearing it.
    if (_inventory)
        _inventory->RegisterListener(this);
}

void CPlayer::InitEffectsManager(CEffectsManager* manager)
{
    CActor::InitEffectsManager(manager);
    // The learned lists resolve effect names on their own, so they need the manager too; without
    // it they would load nothing.
    _availablePassiveSkills.Init(manager);
    _availableFreeSkills.Init(manager);
}

void CPlayer::InitCombatSkillsManager(CCombatSkillsManager* combatSkills)
{
    _combatSkillsManager = combatSkills;
    _availableCombatSkills.InitDefinitions(combatSkills);
}

void CPlayer::InitGuiMainScene(CMainScene* scene)
{
    _mainScene = scene;
    SetStatsWidget(scene ? scene->GetPlayerStatsWidget() : nullptr);
}

void CPlayer::OnRegisterSaveDataInterface()
{
    CActor::OnRegisterSaveDataInterface();
    // A new game sets exactly these pools, each more than empty, and the alive rule needs them.
    for (const SStartingStat& entry : startingStats)
        if (CStat* stat = GetStat(entry.stat))
            stat->SetLeastBase(1);
    // The learned lists are registered under the player, which makes them part of its branch of
    // the save.
    _availableCombatSkills.RegisterSaveDataInterface(this);
    _availablePassiveSkills.RegisterSaveDataInterface(this);
    _availableFreeSkills.RegisterSaveDataInterface(this);
}

bool CPlayer::IsSaveTreeLoading() const
{
    // The inventory counts as well, because its load empties the pack and so calls into the
    // player. The player's chunk then still holds what is about to be read and must not be written
    // over.
    return IsLoadingData() || (_inventory && _inventory->IsLoadingData());
}

void CPlayer::OnLoadData()
{
    CActor::OnLoadData();
    // What the generated load of these properties takes, which its hooks would otherwise bend.
    NoteRule<int>("CurrentRing", [this](const int& ring, const CSaveData&) { return FindRingFault(ring); });
    NoteRule<int>("LocationsTier", [this](const int& tier, const CSaveData&) { return FindTierFault(tier); });
    NoteRule<int>("Currency", [](const int& coins, const CSaveData&) {
        return ClampCurrency(coins) != coins ? "is " + std::to_string(coins) + ", which no game has" : std::string();
    });
    // The music a load restores: none, or a track the game's places play (the story's own is one).
    NoteRule<std::string>("MusicOverride", [this](const std::string& music, const CSaveData&) {
        bool played = music.empty();
        if (_locationsManager)
            for (CLocation& location : _locationsManager->GetObjects())
                played = played || location.GetMusicTrack() == music;
        return played ? std::string() : CSaveDataFile::Quote(music) + " is no track of the game";
    });
    for (const char* counter : counters)
        NoteRule<int>(counter, &FindCountFault);
    Reload();
    // The loaded name goes through the property, so the item is attached and its effects hear of
    // it just as when the player puts it on. A name that ReadWornItem refuses arrives as the empty
    // text and leaves the slot bare.
    SetGarb(LoadItem(ITEM_TYPE_GARB));
    SetWeapon(LoadItem(ITEM_TYPE_WEAPON));
    SetAccessory(LoadItem(ITEM_TYPE_ACCESSORY));
    LoadPassiveSkills();
    for (unsigned int index = 0; index < CombatSkillSlotCount; ++index)
        LoadCombatSkill(index);
    for (int potion = 0; potion < 3; ++potion)
        LoadValue(potionFlags[potion].element, PotionFlag(potion));
    LoadCarriedEffects();
    LoadLocations();
    UpdateStatsWidget();
}

void CPlayer::LoadCarriedEffects()
{
    // A save written before the stacks were kept holds none: the hero comes back rested.
    ForEachCarriedEffect([this](const char* effect) {
        // Both numbers start at 0, so an effect without elements in the save gets no stacks and no
        // lifetime.
        int stacks = 0;
        LoadValue<int>(std::string(effect), stacks, [](const int& count, const CSaveData&) {
            return count < 0 || count > MaxCarriedStacks ? "counts " + std::to_string(count) + " stacks, which no game has"
                                                         : std::string();
        });
        int locations = 0;
        LoadValue(std::string(effect) + LocationsLeftSuffix, locations);
        // The stacks held now go first, so that the saved count replaces them and is not added on
        // top: with 2 held and 3 saved the hero ends with 3.
        RemoveAllEffectStacks(effect);
        for (int stack = 0; stack < stacks; ++stack)
            PushEffect(effect, 1);
        // A push starts the places it lasts afresh; the save knows how many were left.
        CEffect* instance = GetEffect(effect);
        if (instance != nullptr && locations > 0)
            instance->SetLocationsLifetime(locations);
    });
}

// An effect that has ended is saved with 0 stacks and 0 places left, so its earlier numbers do not
// bring it back at the next load.
void CPlayer::SaveCarriedEffects()
{
    if (!IsRegistered() || IsSaveTreeLoading())
        return;
    ForEachCarriedEffect([this](const char* effect) {
        SaveValue(std::string(effect), GetEffectStackCount(effect));
        CEffect* instance = GetEffect(effect);
        SaveValue(std::string(effect) + LocationsLeftSuffix, instance != nullptr ? instance->GetLocationsLifetime() : 0);
    });
}

std::string CPlayer::FindRingFault(int ring) const
{
    return FindWorldFault(ring, ClampRing(ring), "ring", [ring](CLocation& location) { return location.IsOnRing(ring); });
}

std::string CPlayer::FindTierFault(int tier) const
{
    return FindWorldFault(tier, ClampTier(tier), "tier", [tier](CLocation& location) { return location.GetTier() == tier; });
}

// A value is good when the property's hook would leave it alone and some location of the world has
// it. Ring 12 fails the first test, since ClampRing makes it 10; ring 7 fails the second when no
// location lies on it. Without a locations manager only the first test counts.
std::string CPlayer::FindWorldFault(int value, int hooked, const char* what, const std::function<bool(CLocation&)>& has) const
{
    bool ofTheWorld = !_locationsManager;
    if (_locationsManager)
        for (CLocation& location : _locationsManager->GetObjects())
            ofTheWorld = ofTheWorld || has(location);
    return hooked != value || !ofTheWorld
               ? "is " + std::to_string(value) + ", a " + what + " the world does not have"
               : std::string();
}

// Serves the load and the fault check alike. The fault is written only when no place is found and
// is otherwise left untouched, so a caller that tests it must start with an empty text.
CPlace* CPlayer::ReadCurrentPlace(const CSaveData* locations, std::string* fault) const
{
    const ISaveDataElement* current = locations ? locations->FindElement(_currentLocationElement) : nullptr;
    std::string name;
    CPlace* place = ReadField(locations, _currentLocationElement, name) ? FindLocationOrPlace(name) : nullptr;
    if (fault && !current)
        *fault = "the hero stands nowhere";
    else if (fault && current->GetType() != SAVE_DATA_TYPE_STRING)
        *fault = "the hero's place is not a name";
    else if (fault && !place)
        *fault = "the hero stands at " + CSaveDataFile::Quote(name) + ", which the game does not have";
    return place;
}

// Null means either an empty slot, which is no fault, or a refused item; only the fault text tells
// them apart. Unlike in ReadCurrentPlace, that text is written on every call and is empty when
// nothing is wrong.
CItem* CPlayer::ReadWornItem(const CSaveData* chunk, const CSaveData* pack, EItemType slotType,
                             std::string* fault) const
{
    std::string slot;
    TypeConverter::ToString(slotType, slot);
    const ISaveDataElement* worn = chunk ? chunk->FindElement(slot) : nullptr;
    std::string name;
    ReadField(chunk, slot, name);
    CItem* item = _itemsManager && !name.empty() ? _itemsManager->Get(name) : nullptr;
    std::string kind;
    // The pack is searched under the item's own type, not the slot's: a weapon worn as an
    // accessory is kept in the weapon list.
    if (item)
        TypeConverter::ToString(item->GetType(), kind);
    // Without a pack wired (a hero on its own) nothing is held to it.
    const CSaveData* list = ReadChunk(pack, kind);
    const bool held = !_inventory || (list && list->FindElement(name));
    std::string why;
    // Each test builds on those before it: FitsSlot needs an item that was found, and whether the
    // pack holds it matters only once it fits. The first that fails gives the reason.
    if (worn && worn->GetType() != SAVE_DATA_TYPE_STRING)
        why = "the hero's " + slot + " is not a name";
    else if (!name.empty() && !item)
        why = "the hero's " + slot + " " + CSaveDataFile::Quote(name) + " is no item of the game";
    else if (item && !FitsSlot(item, slotType))
        why = "the hero wears " + CSaveDataFile::Quote(name) + " as his " + slot + ", which it is not";
    else if (item && !held)
        why = "the hero wears " + CSaveDataFile::Quote(name) + ", which the pack does not hold";
    if (fault)
        *fault = why;
    return why.empty() ? item : nullptr;
}

std::string CPlayer::FindLoadFault(const CSaveData& chunk, const CSaveData& tree) const
{
    // Where the hero last travelled: a location, place or merchant the game knows. Every save is
    // taken after the first journey.
    const CSaveData* locations = ReadChunk(&chunk, _locationsChunk);
    std::string fault;
    ReadCurrentPlace(locations, &fault);
    if (!fault.empty())
        return fault;
    // The chunk cannot be null here: ReadCurrentPlace would have reported a missing one as the
    // hero standing nowhere, and the method would have returned.
    const std::string placesFault = FindLocationsFault(*locations);
    if (!placesFault.empty())
        return placesFault;
    // What the hero wears: an item of the slot's kind that the pack holds.
    const CSaveData* pack = _inventory ? ReadChunk(&tree, _inventory->GetChunkName()) : nullptr;
    for (EItemType slotType : {ITEM_TYPE_GARB, ITEM_TYPE_WEAPON, ITEM_TYPE_ACCESSORY})
    {
        // The fault can be tested after each slot without being reset, because ReadWornItem
        // overwrites it every time.
        ReadWornItem(&chunk, pack, slotType, &fault);
        if (!fault.empty())
            return fault;
    }
    // The skills in the fight's slots and the passive and free ones: each slot's name a skill of
    // the game, as the load reads it, and no slot the hero does not have.
    const struct
    {
        const char* list;
        unsigned int slots;
    } lists[] = {{"CombatSkills", CombatSkillSlotCount}, {"PassiveSkills", PassiveSkillSlotCount},
                 {"FreeSkills", PassiveSkillSlotCount}};
    for (const auto& list : lists)
    {
        const CSaveData* slots = ReadChunk(&chunk, list.list);
        for (const ISaveDataElement* element = slots ? slots->GetNextElement(nullptr) : nullptr; element;
             element = element->GetNext())
        {
            unsigned int index = 0;
            // Looks for the slot whose index text equals the element's name; reaching the end of
            // the slots means there is none. Comparing texts instead of parsing a number also
            // refuses a name such as 01.
            while (index < list.slots && IndexText(index) != element->GetName())
                ++index;
            if (index == list.slots)
                return CSaveDataFile::Quote(GetChunkName() + "/" + list.list) + " holds " +
                       CSaveDataFile::Quote(element->GetName()) + ", which is no slot of the hero";
            std::string name;
            const std::string fault = ReadSkillSlot(slots, list.list, index, name);
            if (!fault.empty())
                return fault;
            // A passive or free skill sits in one slot of its group: the load would empty the other.
            const bool combat = list.slots == CombatSkillSlotCount;
            // Compares only with the elements before this one, so each pair is looked at once.
            // Those names have already passed the slot test above, which is why std::stoi can read
            // them. Combat skills are left out, since the same one may fill several slots.
            for (const ISaveDataElement* other = slots->GetNextElement(nullptr); !combat && other != element;
                 other = other->GetNext())
            {
                std::string otherName;
                ReadSkillSlot(slots, list.list, static_cast<unsigned int>(std::stoi(other->GetName())), otherName);
                unsigned int level = 0;
                // The effects are compared and not the texts, so the same skill at two levels
                // counts as twice.
                if (!name.empty() && !otherName.empty() && _effectsManager &&
                    _effectsManager->ResolveName(otherName, level) == _effectsManager->ResolveName(name, level))
                    return CSaveDataFile::Quote(GetChunkName() + "/" + list.list) + " holds " +
                           CSaveDataFile::Quote(name) + " twice";
            }
        }
    }
    return std::string();
}

// Every element must be one the player itself writes: a next slot, the current place, the last
// outcome, or the blocked or extra list. Whatever matches none of them reaches the last return as
// unknown, so a new kind of element in this chunk also needs a branch here, or saves that have it
// will be reported as faulty.
std::string CPlayer::FindLocationsFault(const CSaveData& locations) const
{
    const std::string where = CSaveDataFile::Quote(GetChunkName() + "/" + _locationsChunk);
    const auto known = [this](const ISaveDataElement* element) {
        return element && element->GetType() == SAVE_DATA_TYPE_STRING &&
               FindLocationOrPlace(static_cast<const CSaveDataElement<std::string>*>(element)->GetValue());
    };
    for (const ISaveDataElement* element = locations.GetNextElement(nullptr); element; element = element->GetNext())
    {
        const std::string& name = element->GetName();
        // A next slot is recognised by its index text, which is 0 or 1 with the two slots the
        // constructor makes.
        bool slot = false;
        for (unsigned int index = 0; index < _nextLocations.size(); ++index)
            slot = slot || name == IndexText(index);
        // An empty slot offers nothing, as the load reads it.
        const bool empty = element->GetType() == SAVE_DATA_TYPE_STRING &&
                           static_cast<const CSaveDataElement<std::string>*>(element)->GetValue().empty();
        if (slot && !empty && !known(element))
            return where + " offers " + CSaveDataFile::Quote(name) + " next, a place the game does not have";
        // A slot that got this far is good, and FindLoadFault has already checked the current
        // place through ReadCurrentPlace.
        if (slot || name == _currentLocationElement)
            continue;
        if (name == "LastOutcome")
        {
            if (element->GetType() != SAVE_DATA_TYPE_STRING)
                return where + " holds a last outcome that is not a name";
            continue;
        }
        // An element that is not a chunk gives null here, so a blocked or extra list of the wrong
        // type matches neither branch below and ends as unknown.
        const CSaveData* list = element->GetType() == SAVE_DATA_TYPE_CHUNK
                                    ? static_cast<const CSaveDataElement<CSaveData*>*>(element)->GetValue()
                                    : nullptr;
        // The names must run from 0 without a gap. A list holding only 0 and 2 has two elements,
        // so 0 and 1 are looked up and the missing 1 is the fault.
        if (list && name == _blockedLocationsChunk)
        {
            // Read back by index, from 0 up to the count of its elements.
            for (unsigned int index = 0; index < list->GetElementCount(); ++index)
                if (!known(list->FindElement(IndexText(index))))
                    return where + " blocks " + CSaveDataFile::Quote(IndexText(index)) +
                           ", which is no place of the game";
            continue;
        }
        if (list && name == _extraLocationsChunk)
        {
            for (unsigned int index = 0; index < list->GetElementCount(); ++index)
            {
                const CSaveData* entry = ReadChunk(list, IndexText(index));
                const ISaveDataElement* first = entry ? entry->GetNextElement(nullptr) : nullptr;
                // An extra entry is a chunk with exactly one int element, whose name is the place
                // and whose value is the ring, as SaveExtraLocations writes it. FindRingFault also
                // refuses a ring on which the world has no location.
                if (!first || first->GetNext() || first->GetType() != SAVE_DATA_TYPE_INT ||
                    !FindLocationOrPlace(first->GetName()) ||
                    !FindRingFault(static_cast<const CSaveDataElement<int>*>(first)->GetValue()).empty())
                    return where + " adds " + CSaveDataFile::Quote(IndexText(index)) +
                           ", which is no place of the game on a ring";
            }
            continue;
        }
        return where + " holds " + CSaveDataFile::Quote(name) + ", which the game does not have";
    }
    return std::string();
}

// ----------------------------------------------------------------------------------------------
// Property hooks

int CPlayer::ClampRing(int ring)
{
    // FindRingFault compares a saved ring with this result, so changing the bounds also changes
    // which saves are accepted. 12 becomes 10 and -1 becomes 0.
    return std::min(std::max(ring, 0), 10);
}

int CPlayer::ClampTier(int tier)
{
    // The bounds are 1 and 6, and FindTierFault applies them to saves too. The highest tier that
    // OnLocationExplored sets, 6 on ring 2, is just within them.
    return std::min(std::max(tier, 1), 6);
}

int CPlayer::ClampCurrency(int currency)
{
    return std::max(currency, 0);
}

bool CPlayer::OnSetCurrentRing(int& ring)
{
    ring = ClampRing(ring);
    return true;
}

bool CPlayer::OnSetLocationsTier(int& tier)
{
    tier = ClampTier(tier);
    return true;
}

bool CPlayer::OnSetCurrency(int& currency)
{
    currency = ClampCurrency(currency);
    return true;
}

bool CPlayer::OnSetGarb(std::string& name)
{
    // SetItem rewrites the name to that of the item really worn, or to the empty text when the
    // item is refused.
    SetItem(name, ITEM_TYPE_GARB, _garb);
    return true;
}

bool CPlayer::OnSetWeapon(std::string& name)
{
    SetItem(name, ITEM_TYPE_WEAPON, _weapon);
    return true;
}

bool CPlayer::OnSetAccessory(std::string& name)
{
    SetItem(name, ITEM_TYPE_ACCESSORY, _accessory);
    return true;
}

// ----------------------------------------------------------------------------------------------
// Equipment

bool CPlayer::FitsSlot(CItem* item, EItemType slotType)
{
    // A weapon also fits the accessory slot; whether it may stay there is IsEquipmentValid's call.
    return item->GetType() == slotType || (slotType == ITEM_TYPE_ACCESSORY && item->GetType() == ITEM_TYPE_WEAPON);
}

// Puts the named item into the slot, or empties the slot when the name is unknown or the item does
// not fit. Either way the old item is detached, so a refused name still takes off what was worn.
void CPlayer::SetItem(std::string& name, EItemType slotType, CItem*& slot)
{
    CItem* item = _itemsManager ? _itemsManager->Get(name) : nullptr;
    const bool accepted = item && FitsSlot(item, slotType);
    CItem* old = slot;
    // The slot changes before any script or effect is called, so code that asks during the old
    // item's OnDetach already sees the new item as worn.
    slot = accepted ? item : nullptr;
    // Re-equipping the same item detaches it first, so its script sees a clean change.
    if (old)
    {
        old->OnDetach(slotType);
        RegisterEffectsOnItemUnequipped(old->GetName());
    }
    if (slot)
    {
        slot->OnAttach(slotType);
        RegisterEffectsOnItemEquipped(slot->GetName());
    }
    // The name is settled before it is saved, so a refused item is saved as an empty slot and not
    // under the name that was asked for.
    name = slot ? slot->GetName() : std::string();
    UpdateStatsWidget();
    SaveItem(name, slotType);
}

void CPlayer::SaveItem(const std::string name, EItemType slotType)
{
    if (!IsRegistered() || IsSaveTreeLoading())
        return;
    std::string element;
    TypeConverter::ToString(slotType, element);
    GetDataChunk()->SetValue(element, name);
}

std::string CPlayer::LoadItem(EItemType slotType)
{
    if (!IsRegistered())
        return std::string();
    std::string element;
    TypeConverter::ToString(slotType, element);
    NoteField(element, SAVE_DATA_TYPE_STRING);
    // The load has no use for the reason, so it passes no fault text: an item that is unknown,
    // does not fit or is missing from the pack simply leaves the slot empty.
    CItem* item = ReadWornItem(GetDataChunk(), _inventory ? _inventory->GetDataChunk() : nullptr, slotType, nullptr);
    return item ? item->GetName() : std::string();
}

void CPlayer::ChangeSlotBonuses(CItem* item, bool apply)
{
    if (!item)
        return;
    if (apply)
        item->ApplyEquipStatBonuses();
    else
        item->RemoveEquipStatBonuses();
}

void CPlayer::RefreshItemBonuses()
{
    // All the bonuses are taken off before the first is put back, so none is applied on top of
    // itself.
    ClearWeaponBonuses();
    ClearGarbBonuses();
    ClearAccessoryBonuses();
    ApplyWeaponBonuses();
    ApplyGarbBonuses();
    ApplyAccessoryBonuses();
}

int CPlayer::GetHighestRankAllowed()
{
    // This effect overrides ArmorMaster and the allowances alike; only items of rank 0 or below
    // can then be worn.
    if (CActor::HasEffect("PrecludeArmor"))
        return 0;
    int rank = GetEffectLevel("ArmorMaster");
    for (int level = 1; level <= 3; ++level)
    {
        // An allowance raises the rank to its own level and does not add to it. With ArmorMaster
        // at 1 and AllowArmor3 attached the result is 3; with ArmorMaster at 2 and AllowArmor1 it
        // stays 2.
        if (rank < level && CActor::HasEffect(armorAllowances[level - 1]))
            rank = level;
    }
    return rank;
}

bool CPlayer::CanWearItem(CItem* item)
{
    return item && item->GetRank() <= GetHighestRankAllowed();
}

bool CPlayer::IsEquipmentValid()
{
    bool valid = true;
    if (_accessory)
    {
        // A weapon in the accessory slot needs Ambidexterity, and it must also be within the
        // allowed rank. The rank test comes second and can only turn the answer to false, never
        // back to true.
        if (_accessory->GetType() == ITEM_TYPE_WEAPON)
            valid = CActor::HasEffect("Ambidexterity");
        if (_accessory->GetRank() > GetHighestRankAllowed())
            valid = false;
    }
    if (_garb && _garb->GetRank() > GetHighestRankAllowed())
        return false;
    return valid;
}

// Runs a hook on every attached effect in slot order. Slots are read afresh each step, since a
// hook may remove its own or another effect.
template <typename THook>
void CPlayer::ForEachAttachedEffect(THook hook)
{
    // An effect that a hook attaches in a later slot is visited in this same walk, and a slot
    // emptied on the way is skipped.
    for (std::size_t slot = 0; slot < _effects.size(); ++slot)
    {
        if (CEffectInstance* effect = _effects[slot])
            hook(*effect);
    }
}

void CPlayer::RegisterEffectsOnItemEquipped(const std::string itemName)
{
    ForEachAttachedEffect([&itemName](CEffect& effect) { effect.OnItemEquipped(itemName); });
}

void CPlayer::RegisterEffectsOnItemUnequipped(const std::string itemName)
{
    ForEachAttachedEffect([&itemName](CEffect& effect) { effect.OnItemUnequipped(itemName); });
}

bool CPlayer::IsItemEquipped(const std::string itemName)
{
    for (CItem* item : {_weapon, _garb, _accessory})
    {
        if (item && item->GetName() == itemName)
            return true;
    }
    return false;
}

bool CPlayer::IsWeaponCursed()
{
    return _weapon && _weapon->GetCursed();
}

int CPlayer::GetWeaponPrice()
{
    return _weapon ? _weapon->GetPrice() : 0;
}

std::string CPlayer::GetWeaponType()
{
    std::string text;
    // Without a weapon the text is that of the undefined subtype.
    TypeConverter::ToString(_weapon ? _weapon->GetSubtype() : ITEM_SUBTYPE_UNDEFINED, text);
    return text;
}

int CPlayer::GetWeaponFortitudeBonus()
{
    return _weapon ? _weapon->GetFortitude() : 0;
}

int CPlayer::GetWeaponWillpowerBonus()
{
    return _weapon ? _weapon->GetWillpower() : 0;
}

int CPlayer::GetAccessoryFortitudeBonus()
{
    return _accessory ? _accessory->GetFortitude() : 0;
}

int CPlayer::GetAccessoryWillpowerBonus()
{
    return _accessory ? _accessory->GetWillpower() : 0;
}

int CPlayer::GetEquippedDefense()
{
    int defense = 0;
    for (CItem* item : {_weapon, _garb, _accessory})
    {
        if (item)
            defense += item->GetDefense();
    }
    return defense;
}

int CPlayer::GetEquippedCursedItemsCount()
{
    int count = 0;
    for (CItem* item : {_weapon, _garb, _accessory})
    {
        if (item && item->GetCursed())
            ++count;
    }
    return count;
}

int CPlayer::GetEmptyItemSlotsCount()
{
    // Each comparison counts as 0 or 1, so a hero with nothing but a weapon has 2 empty slots.
    return (_weapon == nullptr) + (_garb == nullptr) + (_accessory == nullptr);
}

int CPlayer::GetEquippedCount(CItem* item) const
{
    if (!item)
        return 0;
    // A weapon also fits the accessory slot, so the same item can be worn twice and the count can
    // reach 2.
    return (_weapon == item) + (_garb == item) + (_accessory == item);
}

bool CPlayer::IsOnlyCopyEquipped(CItem* item)
{
    if (GetEquippedCount(item) == 0 || !_inventory)
        return false;
    CInventory::CItemSlot* slot = _inventory->FindItemSlot(item);
    // A worn item that has no slot in the pack counts as the only copy too.
    return !slot || slot->GetCount() < 2;
}

bool CPlayer::HasRestorativeItemInternal()
{
    for (CItem* item : {_weapon, _garb, _accessory})
    {
        if (item && item->GetRestorative())
            return true;
    }
    return false;
}

int CPlayer::GetInventoryRank()
{
    if (!_inventory)
        return 0;
    std::vector<CItem*> items;
    // The usable query gives one entry per kind of weapon, garb and accessory, so two copies of a
    // rank 2 garb add 2 to the sum and not 4.
    _inventory->GetItems(ITEM_TYPE_USABLE, items);
    int rank = 0;
    for (CItem* item : items)
        rank += item->GetRank();
    return rank;
}

int CPlayer::GetPotionTypeCount()
{
    if (!_inventory)
        return 0;
    std::vector<CItem*> potions;
    // This list holds one entry per kind, so three copies of the same potion count as 1.
    _inventory->GetItems(ITEM_TYPE_MISC, ITEM_SUBTYPE_POTION, potions);
    return static_cast<int>(potions.size());
}

// ----------------------------------------------------------------------------------------------
// Items

bool CPlayer::HasItem(const std::string& name)
{
    return _inventory && _inventory->HasItem(name);
}

int CPlayer::AddItem(CItem* item, std::string& displaced)
{
    // 0 stands for no attempt at all; the inventory's own results run from 1 to 3.
    if (!item || !_inventory)
        return 0;
    const int result = _inventory->AddItem(item, displaced);
    // The story hears of the attempt even when the inventory refused the item.
    if (_plot)
        _plot->OnItemAdded(item);
    return result;
}

int CPlayer::AddItem(const std::string itemName, std::string& displaced)
{
    // An unknown name becomes a null item, which the overload above answers with 0.
    return AddItem(_itemsManager ? _itemsManager->Get(itemName) : nullptr, displaced);
}

int CPlayer::AddItem(const std::string itemName)
{
    std::string displaced;
    return AddItem(itemName, displaced);
}

void CPlayer::RemoveItem(const std::string itemName)
{
    RemoveItem(_itemsManager ? _itemsManager->Get(itemName) : nullptr);
}

void CPlayer::RemoveItem(CItem* item)
{
    if (!item || !_inventory)
        return;
    _inventory->RemoveItem(item);
    // The story is told after the removal, so it sees the pack without that copy. It hears of it
    // even when the item was not held and nothing was removed.
    if (_plot)
        _plot->OnItemRemoved(item);
}

void CPlayer::OnItemAdded(CInventory*, CItem* item)
{
    std::printf("%s added to inventory.\n", item->GetName().c_str());
}

void CPlayer::OnItemRemoved(CInventory* inventory, CItem* item)
{
    // A load empties the inventory before the player reads its own chunk back. While that runs,
    // the player's branch already holds what is about to be read, so the player and its children
    // (the learned lists) react as if they were loading: whatever the item's script does, nothing
    // is written and nothing is shown.
    const bool wasLoading = _loadingData;
    if (inventory && inventory->IsLoadingData())
        _loadingData = true;
    UnequipEverywhere(item);
    // The earlier value is put back, not false, so a player that was already loading goes on
    // loading.
    _loadingData = wasLoading;
}

void CPlayer::UnequipEverywhere(CItem* item)
{
    // Every slot holding the last copy is emptied through its property, so its bonuses, script,
    // effects, the script field and the saved slot all follow (the save only when not loading).
    if (_garb == item)
        SetGarb(std::string());
    // The slots are tested one by one without an else, because the same weapon may be in this slot
    // and in the accessory slot.
    if (_weapon == item)
        SetWeapon(std::string());
    if (_accessory == item)
        SetAccessory(std::string());
}

void CPlayer::UseItem(const std::string itemName)
{
    CItem* item = _itemsManager ? _itemsManager->Get(itemName) : nullptr;
    if (item && _inventory && _inventory->FindItemSlot(item) && item->GetUsable())
    {
        // The copy is still in the pack while the item does its work, and it is removed afterwards
        // whatever Use returns. That result goes only to the achievements, and only for a potion.
        const bool used = item->Use();
        if (item->GetSubtype() == ITEM_SUBTYPE_POTION)
        {
            // The statistics first, so that achievements asking them see this potion.
            if (_statisticData)
                _statisticData->OnPotionUsed(item->GetName());
            if (_achievementsManager)
                _achievementsManager->OnPotionUsed(item->GetName(), used);
        }
        _inventory->RemoveItem(item);
        // An item may name a partner that is used up along with it, one copy each. Both removals
        // go straight to the inventory, so the story's OnItemRemoved is not called for them.
        const std::string paired = item->GetPairedItem();
        // The items manager needs no test here, since the item itself came from it.
        if (CItem* pairedItem = paired.empty() ? nullptr : _itemsManager->Get(paired))
            _inventory->RemoveItem(pairedItem);
    }
    UpdateStatsWidget();
}

// The index is not checked: it must be 0 to 2, in the order of potionFlags. The result is a
// reference so that the load and LearnSkillFromItem can both write the flag through it.
bool& CPlayer::PotionFlag(int potion)
{
    bool* flags[] = {&_fortitudePotion, &_willpowerPotion, &_luckPotion};
    return *flags[potion];
}

bool CPlayer::LearnSkillFromItem(std::string statName)
{
    for (int potion = 0; potion < 3; ++potion)
    {
        const SPotionFlag& entry = potionFlags[potion];
        // Each potion teaches once. When its flag is already set the entry is passed over, the
        // loop ends without another match, and the result is false with no event queued.
        if (statName != entry.stat || PotionFlag(potion))
            continue;
        PotionFlag(potion) = true;
        if (IsRegistered() && !IsSaveTreeLoading())
            SaveValue(std::string(entry.element), true);
        // The event only announces the skill at level 1; nothing is added to the learned lists
        // here.
        CSkillLearnedEvent* event = new CSkillLearnedEvent;
        event->SkillName = entry.stat;
        event->Level = 1;
        CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(event);
        return true;
    }
    return false;
}

CItem* CPlayer::GetRandomItem(EItemType type, bool destructible)
{
    if (!_inventory)
        return nullptr;
    std::vector<CItem*> items;
    _inventory->GetItems(type, items);
    std::vector<CItem*> candidates;
    for (CItem* item : items)
    {
        // A worn item is left out unless the pack holds a spare copy, so the pick does not strip
        // the hero. The flag must match exactly: passing false gives only items that are not
        // destructible.
        if (!IsOnlyCopyEquipped(item) && item->GetDestructible() == destructible)
            candidates.push_back(item);
    }
    // Returning here also keeps the remainder below from dividing by zero. The draw is among
    // kinds, so an item held ten times is as likely as one held once.
    if (candidates.empty())
        return nullptr;
    return candidates[static_cast<std::size_t>(rand()) % candidates.size()];
}

// ----------------------------------------------------------------------------------------------
// Combat skill slots

CCombatSkill* CPlayer::FindCombatSkill(const std::string& name) const
{
    return _combatSkillsManager ? _combatSkillsManager->Get(name) : nullptr;
}

void CPlayer::SetCombatSkill(unsigned int index, const std::string name)
{
    if (index >= CombatSkillSlotCount)
        return;
    // An empty name finds no skill and gives null, which is how a slot is emptied.
    _combatSkills[index] = FindCombatSkill(name);
    SaveCombatSkill(index, name);
}

void CPlayer::SaveCombatSkill(unsigned int index, const std::string name)
{
    if (!IsRegistered() || IsSaveTreeLoading())
        return;
    CSaveData* chunk = GetDataChunk("CombatSkills");
    // An empty combat slot has no element at all, while the passive and free groups write an empty
    // text. ReadSkillSlot takes both as an empty slot.
    if (name.empty())
        chunk->RemoveValue(IndexText(index));
    else
        chunk->SetValue(IndexText(index), name);
}

void CPlayer::LoadCombatSkill(unsigned int index)
{
    std::string name;
    if (IsRegistered())
    {
        NoteField("CombatSkills", SAVE_DATA_TYPE_CHUNK);
        ReadSkillSlot(ReadChunk(GetDataChunk(), "CombatSkills"), "CombatSkills", index, name);
    }
    // A bad or missing entry arrives as an empty name, so the slot is cleared and does not keep
    // the skill it had before the load.
    SetCombatSkill(index, name);
}

// Returns why the slot's element is bad, or the empty text. The name is filled only for a good,
// filled slot, so a missing element and an empty text both read as an empty slot without a fault.
// The loads ignore the reason and use the name; FindLoadFault does the opposite and passes the
// reason on.
std::string CPlayer::ReadSkillSlot(const CSaveData* slots, const char* list, unsigned int index,
                                   std::string& name) const
{
    name.clear();
    const ISaveDataElement* element = slots ? slots->FindElement(IndexText(index)) : nullptr;
    if (!element)
        return std::string();
    const std::string where = CSaveDataFile::Quote(std::string(GetChunkName()) + "/" + list + "/" + IndexText(index));
    if (element->GetType() != SAVE_DATA_TYPE_STRING)
        return where + " is not a skill's name";
    const std::string& text = static_cast<const CSaveDataElement<std::string>*>(element)->GetValue();
    if (text.empty())
        return std::string();
    const bool combat = std::string(list) == "CombatSkills";
    unsigned int level = 1;
    CEffect* effect = !combat && _effectsManager ? _effectsManager->ResolveName(text, level) : nullptr;
    // A passive or free skill must also be at a level it can have: level 3 on a skill with a
    // MaxLevel of 2 would clamp to 2, so the entry is refused. Combat skills are looked up by the
    // whole text, with no level.
    if (combat ? !FindCombatSkill(text) : !effect || CPassiveSkill::ClampLevel(effect, level) != level)
        return where + " holds " + CSaveDataFile::Quote(text) + ", which is no skill of the game";
    name = text;
    return std::string();
}

unsigned int CPlayer::GetSlottedCombatSkillCount() const
{
    return static_cast<unsigned int>(
        std::count_if(_combatSkills.begin(), _combatSkills.end(), [](CCombatSkill* skill) { return skill != nullptr; }));
}

// The emptied skills are not handed back to the learned list, unlike in UnslotAllInstancesOfSkill.
void CPlayer::ClearSlottedCombatSkills()
{
    for (unsigned int index = 0; index < CombatSkillSlotCount; ++index)
        SetCombatSkill(index, std::string());
}

int CPlayer::UnslotAllInstancesOfSkill(const std::string name)
{
    int emptied = 0;
    for (unsigned int index = 0; index < CombatSkillSlotCount; ++index)
    {
        if (!_combatSkills[index] || _combatSkills[index]->GetName() != name)
            continue;
        SetCombatSkill(index, std::string());
        // Each emptied slot gives one copy back, so a skill that sat in two slots is added twice.
        _availableCombatSkills.Add(name);
        ++emptied;
    }
    return emptied;
}

void CPlayer::AddSkillFromItem(const std::string skillName)
{
    // While a load rebuilds the player, the learned list is read back from the save afterwards,
    // which already counts this item's copy.
    if (IsSaveTreeLoading())
        return;
    _availableCombatSkills.Add(skillName);
}

void CPlayer::RemoveSkillFromItem(const std::string skillName)
{
    // The items emptied by a load (the inventory clears itself first) must neither change the
    // freshly read slots and lists nor open a screen; the player reads them back afterwards.
    if (IsSaveTreeLoading())
        return;
    // Unslotting comes first because it returns the slotted copies to the learned list; otherwise
    // the removal below would find none when every copy was in a slot.
    const int emptied = UnslotAllInstancesOfSkill(skillName);
    _availableCombatSkills.Remove(skillName);
    // A skill that was in no slot goes without a warning, since nothing the hero had prepared has
    // changed.
    if (emptied == 0)
        return;
    if (_mainScene == nullptr)
        return;
    _mainScene->OnSkillsButtonTouched();
    // Over the skills screen just opened, in its free place: in the middle the warning would lie over
    // the description of the skill or of the item.
    _mainScene->ShowWarningInRoom("SKILL_FROM_ITEM_REMOVED_WARNING");
}

float CPlayer::GetSkillFizzleChance(std::string skillName)
{
    CCombatSkill* skill = FindCombatSkill(skillName);
    // An unknown skill starts from a chance of 0 and still goes through CalculateFizzleChance.
    const int chance = skill ? static_cast<int>(skill->GetFizzleChance()) : 0;
    return static_cast<float>(CalculateFizzleChance(chance));
}

// ----------------------------------------------------------------------------------------------
// Passive and free skill slots

int CPlayer::FindGroupSlot(const PassiveSkillSlots& group, const std::string& name)
{
    for (std::size_t index = 0; index < group.size(); ++index)
    {
        // The display text is compared, so the level matters: a slot showing ArmorMaster(II) is
        // not found as ArmorMaster. An empty name finds the first empty slot, whose text is empty
        // too.
        if (group[index].ToString() == name)
            return static_cast<int>(index);
    }
    return -1;
}

int CPlayer::GetPassiveSkillSlot(const std::string name) const
{
    return FindGroupSlot(_passiveSkills, name);
}

int CPlayer::GetFreeSkillSlot(const std::string name) const
{
    return FindGroupSlot(_freeSkills, name);
}

int CPlayer::GetPassiveSkillLevel(const std::string passiveSkill)
{
    // An attached effect decides before the learned lists are asked, so a slotted skill reports
    // the level it works at. The lists ignore a level suffix in the name, and 0 means the hero
    // does not have the skill.
    if (CActor::HasEffect(passiveSkill))
        return GetEffectLevel(passiveSkill);
    for (CPassiveSkillContainer* container : {&_availablePassiveSkills, &_availableFreeSkills})
    {
        if (CPassiveSkill* skill = container->Find(passiveSkill))
            return static_cast<int>(skill->GetLevel());
    }
    return 0;
}

void CPlayer::SetGroupSkill(PassiveSkillSlots& group, unsigned int index, const std::string& name)
{
    if (index >= group.size())
        return;
    if (!group[index].IsEmpty())
    {
        // The effect has to be removed before the slot is cleared, because Clear drops the pointer
        // its name is read from.
        RemoveEffect(group[index].GetEffect()->GetName());
        group[index].Clear();
    }
    unsigned int level = 1;
    CEffect* effect = _effectsManager ? _effectsManager->ResolveName(name, level) : nullptr;
    // An empty or unknown name ends with the slot cleared, which is how the Clear methods and a
    // bad save entry empty it.
    if (effect)
    {
        // A skill is never in two slots of one group; the other group is not searched.
        for (CPassiveSkill& slot : group)
        {
            // Moving a skill from slot 0 to slot 2 clears slot 0 here and takes its effect off, so
            // the push below does not come on top of the old one.
            if (slot.GetEffect() == effect)
            {
                RemoveEffect(effect->GetName());
                slot.Clear();
            }
        }
        group[index].Set(effect, level);
        PushEffect(effect->GetName(), static_cast<int>(level));
    }
    // This runs after a slot was only emptied as well, so the save does not keep the old name.
    SavePassiveSkills();
}

void CPlayer::SetPassiveSkill(unsigned int index, const std::string name)
{
    SetGroupSkill(_passiveSkills, index, name);
}

void CPlayer::SetFreeSkill(unsigned int index, const std::string name)
{
    SetGroupSkill(_freeSkills, index, name);
}

void CPlayer::ClearSlottedPassiveSkills()
{
    // Going through the setter takes each skill's effect off the hero; clearing the slots alone
    // would leave the effects attached.
    for (unsigned int index = 0; index < PassiveSkillSlotCount; ++index)
        SetPassiveSkill(index, std::string());
}

void CPlayer::ClearSlottedFreeSkills()
{
    for (unsigned int index = 0; index < PassiveSkillSlotCount; ++index)
        SetFreeSkill(index, std::string());
}

void CPlayer::AddPassiveSkill(const std::string passiveSkill, int level)
{
    CEffect* effect = _effectsManager ? _effectsManager->Get(passiveSkill) : nullptr;
    if (effect)
    {
        const bool free = effect->GetFree();
        CPassiveSkillContainer& learned = free ? _availableFreeSkills : _availablePassiveSkills;
        if (CActor::HasEffect(passiveSkill))
        {
            // The slot is looked for under the name of the rank below, so the step is expected to
            // be one level: going to level 2 looks for the slot that shows level 1.
            const std::string previous = GetSkillRankName(passiveSkill, level - 1);
            const int slot = free ? GetFreeSkillSlot(previous) : GetPassiveSkillSlot(previous);
            // Attached effects carry the bare name, so only a level-2 step removes stacks here.
            RemoveAllEffectStacks(previous);
            // The effect is attached but no slot shows the rank below, so the new level goes to
            // the learned list instead of a slot.
            if (slot < 0)
            {
                learned.Add(effect, level);
            }
            else
            {
                const unsigned int index = static_cast<unsigned int>(slot);
                const std::string next = GetSkillRankName(passiveSkill, level);
                if (free)
                {
                    // The slot number was found before any change, so the new rank returns to the
                    // same slot the old one had.
                    SetFreeSkill(index, std::string());
                    SetFreeSkill(index, next);
                }
                else
                {
                    SetPassiveSkill(index, std::string());
                    SetPassiveSkill(index, next);
                }
            }
        }
        else
        {
            learned.Add(effect, level);
        }
    }
    SavePassiveSkills();
}

void CPlayer::SavePassiveSkills()
{
    if (!IsRegistered() || IsSaveTreeLoading())
        return;
    struct SGroup
    {
        const char* chunk;
        const PassiveSkillSlots* slots;
    };
    // Both groups are written whole, whichever of them changed. The display text is saved because
    // its suffix carries the level that ReadSkillSlot resolves again, and an empty slot writes an
    // empty text over the name that stood there.
    for (const SGroup& group : {SGroup{"PassiveSkills", &_passiveSkills}, SGroup{"FreeSkills", &_freeSkills}})
    {
        CSaveData* chunk = GetDataChunk(group.chunk);
        for (unsigned int index = 0; index < group.slots->size(); ++index)
            chunk->SetValue(IndexText(index), (*group.slots)[index].ToString());
    }
}

void CPlayer::LoadPassiveSkills()
{
    const CSaveData* chunk = IsRegistered() ? GetDataChunk() : nullptr;
    NoteField("PassiveSkills", SAVE_DATA_TYPE_CHUNK);
    NoteField("FreeSkills", SAVE_DATA_TYPE_CHUNK);
    std::string name;
    const CSaveData* passive = ReadChunk(chunk, "PassiveSkills");
    for (unsigned int index = 0; index < PassiveSkillSlotCount; ++index)
    {
        // ReadSkillSlot empties the name before it reads, so sharing one string does not carry a
        // skill over into the next slot.
        ReadSkillSlot(passive, "PassiveSkills", index, name);
        SetPassiveSkill(index, name);
    }
    const CSaveData* free = ReadChunk(chunk, "FreeSkills");
    for (unsigned int index = 0; index < PassiveSkillSlotCount; ++index)
    {
        ReadSkillSlot(free, "FreeSkills", index, name);
        SetFreeSkill(index, name);
    }
}

void CPlayer::SetSkill(ESKillType kind, unsigned int index, const std::string name)
{
    switch (kind)
    {
    case SKILL_TYPE_PASSIVE:
        SetPassiveSkill(index, name);
        break;
    case SKILL_TYPE_FREE:
        SetFreeSkill(index, name);
        break;
    case SKILL_TYPE_COMBAT:
        SetCombatSkill(index, name);
        break;
    }
}

void CPlayer::GetSkills(ESKillType kind, std::vector<SSkillInfo>& rows)
{
    if (kind == SKILL_TYPE_COMBAT)
    {
        // An empty row keeps the name and icon that the caller's vector already had there, so its
        // empty flag must be tested first.
        rows.resize(CombatSkillSlotCount);
        for (unsigned int index = 0; index < CombatSkillSlotCount; ++index)
        {
            CCombatSkill* skill = _combatSkills[index];
            rows[index].empty = skill == nullptr;
            if (!skill)
                continue;
            rows[index].name = skill->GetName();
            rows[index].icon = skill->GetIcon();
        }
        return;
    }
    // For a kind that is none of the three, the rows are left as they were.
    if (kind != SKILL_TYPE_PASSIVE && kind != SKILL_TYPE_FREE)
        return;
    const PassiveSkillSlots& group = kind == SKILL_TYPE_PASSIVE ? _passiveSkills : _freeSkills;
    rows.resize(group.size());
    for (std::size_t index = 0; index < group.size(); ++index)
    {
        rows[index].empty = group[index].IsEmpty();
        if (group[index].IsEmpty())
            continue;
        rows[index].name = group[index].ToString();
        rows[index].icon = group[index].GetEffect()->GetIcon();
    }
}

void CPlayer::RegisterEffectsOnSkillSlotted(const std::string skillName)
{
    ForEachAttachedEffect([&skillName](CEffect& effect) { effect.OnSkillSlotted(skillName); });
}

void CPlayer::RegisterEffectsOnSkillUnslotted(const std::string skillName)
{
    ForEachAttachedEffect([&skillName](CEffect& effect) { effect.OnSkillUnslotted(skillName); });
}

// ----------------------------------------------------------------------------------------------
// Combat and small hooks

void CPlayer::OnEncounterEnd()
{
    if (_mainScene)
        _mainScene->UnlockRightPanel();
    // Each fight adds one stack of each, so three fights without a rest leave three. They are
    // pushed before the base class ends the encounter, so its work already finds them in place.
    for (const char* effect : exhaustionEffects)
        PushEffect(effect, 1);
    CActor::OnEncounterEnd();
    UpdateStatsWidget();
}

void CPlayer::RemoveExhaustion()
{
    for (const char* effect : exhaustionEffects)
    {
        if (CActor::HasEffect(effect))
            RemoveAllEffectStacks(effect);
    }
}

std::array<int, 3> CPlayer::GetExhaustionStacks()
{
    std::array<int, 3> stacks{};
    // The numbers follow the order of exhaustionEffects, and LimitExhaustionStacks reads them back
    // in that order.
    for (size_t i = 0; i < stacks.size(); ++i)
        stacks[i] = GetEffectStackCount(exhaustionEffects[i]);
    return stacks;
}

// Brings each exhaustion down to the given number and never raises one: with a limit of 2 and 4
// stacks now, two are removed, while 1 stack stays 1. A negative limit counts as 0; without that,
// the loop would go on after the last stack was gone.
void CPlayer::LimitExhaustionStacks(const std::array<int, 3>& stacks)
{
    // One stack at a time: each removal recomputes the pool's penalty.
    for (size_t i = 0; i < stacks.size(); ++i)
        while (GetEffectStackCount(exhaustionEffects[i]) > std::max(stacks[i], 0))
            RemoveEffect(exhaustionEffects[i]);
}

void CPlayer::ResetStats()
{
    for (const SStartingStat& entry : startingStats)
    {
        CStat* stat = GetStat(entry.stat);
        // The stat is used without a test, so all three starting stats must exist before this is
        // called. Clearing comes first so that the new base value is what remains.
        stat->Clear();
        stat->SetBaseValue(entry.baseValue);
    }
}

void CPlayer::OnDamageCheckStart(const std::string skillName)
{
    ForEachAttachedEffect([&skillName](CEffect& effect) { effect.OnDamageCheckStart(skillName); });
}

void CPlayer::OnDamageCheckEnd()
{
    ForEachAttachedEffect([](CEffect& effect) { effect.OnDamageCheckEnd(); });
}

int CPlayer::OnTakeFortitudeDamage(int damage, int most)
{
    const int taken = CActor::OnTakeFortitudeDamage(damage, most);
    if (_achievementsManager)
        _achievementsManager->OnFortDamageTaken(damage);
    return taken;
}

int CPlayer::OnTakeWillpowerDamage(int damage, int most)
{
    const int taken = CActor::OnTakeWillpowerDamage(damage, most);
    if (_achievementsManager)
        _achievementsManager->OnWillpowerDamageTaken(damage);
    return taken;
}

void CPlayer::PlaySpecialAnimation(const std::string animName)
{
    // Outside an active encounter the request is dropped, not kept for the next one.
    if (_encounter && _encounter->IsActive())
        _encounter->ShowPlayerSpecialAnimation(animName);
}

int CPlayer::GetLuckValue()
{
    // Only the value handed out is capped; the luck itself stays as high as it is.
    return std::min(GetLuck(), MaxLuckValue);
}

// ----------------------------------------------------------------------------------------------
// Locations, last outcome and quests

CSaveData* CPlayer::GetLocationsChunk()
{
    return GetDataChunk(_locationsChunk);
}

bool CPlayer::CanSaveLocations() const
{
    return IsRegistered() && !IsSaveTreeLoading();
}

CPlace* CPlayer::FindLocationOrPlace(const std::string& name) const
{
    // The managers are asked in the order location, place, merchant, so a name known to more than
    // one gives the first of these.
    if (CLocation* location = _locationsManager ? _locationsManager->Get(name) : nullptr)
        return location;
    if (CPlace* place = _placesManager ? _placesManager->Get(name) : nullptr)
        return place;
    // The rings' service places are merchants too, offered next as any place.
    return _merchantsManager ? _merchantsManager->Get(name) : nullptr;
}

void CPlayer::SetCurrentLocation(CPlace* place, bool skipHooks)
{
    CPlace* previous = _currentLocation;
    _currentLocation = place;
    // A null place is stored, so the hero then stands nowhere, but no hook runs and the background
    // stays.
    if (!place)
        return;
    if (!IsSaveTreeLoading() && !skipHooks)
        EnterPlace(place);

    // The current place may have changed again inside the hooks (a story travel); the background
    // follows the place entered here.
    const std::string background =
        place->IsLocation() ? static_cast<CLocation*>(place)->GetBackgroundImage() : std::string();
    // Entering the same place again, or one without a background image, starts no transition. This
    // part runs during a load too, so the screen matches the restored place.
    if (!background.empty() && place != previous && _mainScene)
        _mainScene->BeginBackgroundTransition(background);
}

void CPlayer::EnterPlace(CPlace* place)
{
    const std::string name = place->GetName();
    if (_achievementsManager)
        _achievementsManager->OnPlaceEnter(name);
    if (!place->IsLocation())
    {
        const std::string soundEffect = place->GetSoundEffect();
        if (!soundEffect.empty())
            CAudioSystem::PlayEffect(soundEffect);
        if (_plot)
            _plot->OnPlaceEnter(name);
        // A plain place counts as an outcome of its own, and the prefix keeps it apart from a
        // location's outcome.
        SetLastOutcome("PL_" + name);
    }
    // The story may take over the entry by answering true; then neither the place's own OnEnter
    // nor the widget update below runs.
    if (_plot && _plot->OnEnterLocation(name))
        return;
    // Only a location can be passed unseen. A merchant or service place opens as usual, even with
    // the effect attached.
    if (place->IsLocation() && HasEffect("Invisibility"))
        PassUnseen();
    else
        place->OnEnter();
    UpdateStatsWidget();
}

void CPlayer::PassUnseen()
{
    // A location passed unseen still counts as explored, so the tier can rise and the effects that
    // last a number of places run down as usual.
    OnLocationExplored();
    CShowTextBubbleEvent* bubble = new CShowTextBubbleEvent;
    bubble->Position = GetDefaultScreenPosition();
    bubble->Text = CLocalizationSystem::GetInstance()->Get("POPUP_TEXT_LOCATION_INVISIBLE");
    bubble->Modal = true;
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(bubble);
    CEventSystem<CGameEventSystem>::GetInstance()->Enqueue(new CNextLocationEvent);
}

void CPlayer::SetCurrentLocation(const std::string locationName)
{
    // Skipping the hooks sets just the place and its background, with no story, sound or entry. An
    // unknown name gives null and leaves the hero standing nowhere.
    SetCurrentLocation(_locationsManager ? _locationsManager->Get(locationName) : nullptr, true);
}

void CPlayer::TravelTo(CPlace* place, bool skipHooks)
{
    if (!place)
        return;
    SetCurrentLocation(place, skipHooks);
    // Only travel moves the saved position: a load puts the player where it last travelled to,
    // not where the story placed it for a scene.
    if (CanSaveLocations() && _currentLocation)
        GetLocationsChunk()->SetValue(_currentLocationElement, _currentLocation->GetName());
    // The audio system asks for the current location through PlayerAudioLink, so these calls have
    // to come after the place was set above.
    if (CAudioSystem::IsAmbientPlaying())
        CAudioSystem::FadeAmbientOut();
    else
        CAudioSystem::PlayLocationAmbient();
    CAudioSystem::PlayLocationMusic();
}

CPlace* CPlayer::TravelTo(unsigned int slot, bool skipHooks)
{
    if (slot < _nextLocations.size())
        TravelTo(_nextLocations[slot], skipHooks);
    // The result is where the hero stands afterwards. With a slot past the end or an empty one he
    // has not moved, so it is the place he was at before.
    return _currentLocation;
}

CPlace* CPlayer::TravelTo(const char* locationName)
{
    // Only locations are looked up here; the name of a merchant or plain place gives null and no
    // travel.
    CPlace* location = _locationsManager && locationName ? _locationsManager->Get(locationName) : nullptr;
    TravelTo(location, false);
    return _currentLocation;
}

void CPlayer::SetNextLocation(CPlace* place, unsigned int slot)
{
    if (slot >= _nextLocations.size())
        return;
    _nextLocations[slot] = place;
    // The screen is told only of a real place, so emptying a slot leaves the exploration widget as
    // it was.
    if (place && _mainScene)
        _mainScene->GetExplorationWidget()->SetLocation(place, slot);
}

void CPlayer::SetNextLocation(const std::string locationName, unsigned int slot)
{
    SetNextLocation(_locationsManager ? _locationsManager->Get(locationName) : nullptr, slot);
}

CPlace* CPlayer::RollRingPlace(int ring)
{
    // Any ring other than 1 is treated as ring 2, so this must be called only for those two, as
    // RollNextLocations does. A merchant of that name is preferred to a plain place.
    const std::string name = ring == 1 ? GetRing1Place() : GetRing2Place();
    if (CMerchant* merchant = _merchantsManager ? _merchantsManager->Get(name) : nullptr)
        return merchant;
    return _placesManager ? _placesManager->Get(name) : nullptr;
}

const std::vector<CPlace*>& CPlayer::RollNextLocations()
{
    // Collects what may not be offered: the current place, the blocked ones and, as the draws go
    // on, each location already drawn. The last is what keeps both slots from offering the same
    // location.
    std::vector<std::string> excluded;
    if (_currentLocation)
        excluded.push_back(_currentLocation->GetName());
    excluded.insert(excluded.end(), _blockedLocations.begin(), _blockedLocations.end());

    const int ring = GetCurrentRing();
    const int tier = GetLocationsTier();
    auto draw = [&](unsigned int slot) {
        CLocation* location =
            _locationsManager ? _locationsManager->GetRandomLocation(ring, tier, excluded, _extraLocations) : nullptr;
        if (location)
            excluded.push_back(location->GetName());
        SetNextLocation(location, slot);
    };

    draw(0);
    // Rings 1 and 2 offer a service place instead of the second location 35 times in 100.
    CPlace* ringPlace = nullptr;
    if ((ring == 1 || ring == 2) && rand() % 100 <= 34)
        ringPlace = RollRingPlace(ring);
    // When the service place was not rolled or its name is unknown, the second slot gets a
    // location as usual.
    if (ringPlace)
        SetNextLocation(ringPlace, 1);
    else
        draw(1);
    // The offer is saved as soon as it is made, so that loading brings back these two places and
    // not a new roll.
    SaveLocations();
    return _nextLocations;
}

void CPlayer::SaveLocations()
{
    if (!CanSaveLocations())
        return;
    CSaveData* chunk = GetLocationsChunk();
    // An empty slot is written as the empty text, which a load leaves unchanged.
    for (unsigned int slot = 0; slot < _nextLocations.size(); ++slot)
        chunk->SetValue(IndexText(slot), _nextLocations[slot] ? _nextLocations[slot]->GetName() : std::string());
}

void CPlayer::BlockLocation(const std::string locationName)
{
    if (std::find(_blockedLocations.begin(), _blockedLocations.end(), locationName) == _blockedLocations.end())
        _blockedLocations.push_back(locationName);
    SaveBlockedLocations();
}

void CPlayer::UnblockLocation(const std::string locationName)
{
    auto found = std::find(_blockedLocations.begin(), _blockedLocations.end(), locationName);
    if (found != _blockedLocations.end())
        _blockedLocations.erase(found);
    SaveBlockedLocations();
}

bool CPlayer::InnBlocked() const
{
    return std::find(_blockedLocations.begin(), _blockedLocations.end(), "InnLocation") != _blockedLocations.end();
}

void CPlayer::AddExtraLocation(const std::string locationName, int ring)
{
    const ExtraLocation entry{locationName, ring};
    if (std::find(_extraLocations.begin(), _extraLocations.end(), entry) == _extraLocations.end())
        _extraLocations.push_back(entry);
    SaveExtraLocations();
}

void CPlayer::RemoveExtraLocation(const std::string locationName, int ring)
{
    auto found = std::find(_extraLocations.begin(), _extraLocations.end(), ExtraLocation{locationName, ring});
    if (found != _extraLocations.end())
        _extraLocations.erase(found);
    SaveExtraLocations();
}

namespace
{
// A list chunk names its entries by index; a shorter list would leave stale entries at the end.
void TrimListChunk(CSaveData* chunk, size_t entries)
{
    // The count is taken once, before the loop, because the removals shrink it. Going from 3
    // entries to 2, the elements 0 to 2 are all removed and the caller writes 0 and 1 again; a
    // list that did not shrink is just written over.
    const uint32_t count = chunk->GetElementCount();
    if (count <= entries)
        return;
    for (uint32_t index = 0; index < count; ++index)
        chunk->RemoveValue(IndexText(index));
}
} // namespace

void CPlayer::SaveBlockedLocations()
{
    if (!CanSaveLocations())
        return;
    CSaveData* chunk = GetLocationsChunk()->GetChunk(_blockedLocationsChunk);
    TrimListChunk(chunk, _blockedLocations.size());
    for (unsigned int index = 0; index < _blockedLocations.size(); ++index)
        chunk->SetValue(IndexText(index), _blockedLocations[index]);
}

void CPlayer::SaveExtraLocations()
{
    if (!CanSaveLocations())
        return;
    CSaveData* chunk = GetLocationsChunk()->GetChunk(_extraLocationsChunk);
    TrimListChunk(chunk, _extraLocations.size());
    for (unsigned int index = 0; index < _extraLocations.size(); ++index)
    {
        const ExtraLocation& extra = _extraLocations[index];
        // Each entry is a chunk with a single element: the place is its name and the ring its
        // value. LoadLocations and FindLocationsFault read it in that form, so the three must
        // change together.
        chunk->GetChunk(IndexText(index))->SetValue(extra.LocationName, static_cast<int>(extra.Ring));
    }
}

void CPlayer::LoadLocations()
{
    NoteField(_locationsChunk, SAVE_DATA_TYPE_CHUNK);
    const CSaveData* chunk = IsRegistered() ? ReadChunk(GetDataChunk(), _locationsChunk) : nullptr;
    // The default is set first, so a save without an outcome, or with one of another type, does
    // not keep that of the game played before.
    _lastOutcome = "None";
    if (const ISaveDataElement* element = chunk ? chunk->FindElement("LastOutcome") : nullptr)
    {
        if (element->GetType() == SAVE_DATA_TYPE_STRING)
            _lastOutcome = static_cast<const CSaveDataElement<std::string>*>(element)->GetValue();
    }

    // While loading only the place and its background are set: no hooks run.
    SetCurrentLocation(ReadCurrentPlace(chunk, nullptr), false);

    for (unsigned int slot = 0; slot < _nextLocations.size(); ++slot)
    {
        const ISaveDataElement* element = chunk ? chunk->FindElement(IndexText(slot)) : nullptr;
        // A missing element and an empty one differ: the first offers Hermitage, the second leaves
        // the slot as it is.
        const std::string name = element ? ReadString(chunk, IndexText(slot)) : std::string("Hermitage");
        if (!name.empty())
            SetNextLocation(FindLocationOrPlace(name), slot);
    }

    const CSaveData* blocked = ReadChunk(chunk, _blockedLocationsChunk);
    _blockedLocations.resize(blocked ? blocked->GetElementCount() : 0);
    for (unsigned int index = 0; index < _blockedLocations.size(); ++index)
    {
        const std::string name = ReadString(blocked, IndexText(index));
        if (!name.empty())
            _blockedLocations[index] = name;
    }

    // An entry that is not a chunk holding an int is dropped.
    const CSaveData* extras = ReadChunk(chunk, _extraLocationsChunk);
    const uint32_t extraCount = extras ? extras->GetElementCount() : 0;
    // The list is cleared and then appended to, so a skipped entry leaves no gap and no place of
    // an earlier game remains.
    _extraLocations.clear();
    for (uint32_t index = 0; index < extraCount; ++index)
    {
        const CSaveData* entry = ReadChunk(extras, IndexText(index));
        const ISaveDataElement* first = entry ? entry->GetNextElement(nullptr) : nullptr;
        if (!first || first->GetType() != SAVE_DATA_TYPE_INT)
            continue;
        _extraLocations.push_back({first->GetName(), static_cast<const CSaveDataElement<int>*>(first)->GetValue()});
    }
}

void CPlayer::OnLocationExplored()
{
    const int ring = GetCurrentRing();
    if (ring == 1 || ring == 2)
    {
        int explored = 0;
        if (ring == 1)
        {
            explored = GetRing1LocationsExplored() + 1;
            SetRing1LocationsExplored(explored);
        }
        else
        {
            explored = GetRing2LocationsExplored() + 1;
            SetRing2LocationsExplored(explored);
        }
        // One step at most per call: to the ring's base tier after 5, one above it after 15.
        const int base = ring == 1 ? 2 : 5;
        // On ring 1 the fifth location lifts tier 1 to 2, and the fifteenth lifts tier 2 to 3; on
        // ring 2 the same counts lead to tiers 5 and 6. A tier that is already higher is not
        // lowered.
        if (explored >= 5)
        {
            const int tier = GetLocationsTier();
            if (tier < base)
                SetLocationsTier(base);
            else if (explored >= 15 && tier < base + 1)
                SetLocationsTier(base + 1);
        }
    }
    for (unsigned int slot = 0; slot < _effects.size(); ++slot)
    {
        CEffectInstance* effect = _effects[slot];
        if (!effect)
            continue;
        const int lifetime = effect->GetLocationsLifetime();
        // A lifetime of 3 becomes 2, and one of 1 ends here, because this was its last place. An
        // effect with 0 or less is not counted in places and stays.
        if (lifetime > 1)
            effect->SetLocationsLifetime(lifetime - 1);
        else if (lifetime == 1)
            RemoveEffectAt(slot);
    }
}

void CPlayer::SetLastOutcome(const std::string outcome)
{
    // The outcome is set even during a load; only the write to the chunk is held back.
    _lastOutcome = outcome;
    if (!IsRegistered() || IsSaveTreeLoading())
        return;
    GetLocationsChunk()->SetValue("LastOutcome", outcome);
}

void CPlayer::ReceiveQuest(const std::string questName)
{
    CQuest* quest = _questsManager ? _questsManager->Get(questName) : nullptr;
    if (!quest)
        return;
    quest->Receive();
    // The last argument tells the popup whether the quest was received or completed; CompleteQuest
    // passes true.
    if (_mainScene)
        _mainScene->GetQuestPopupWidget()->Show(quest->GetTitle(), quest->GetDescription(), false);
}

void CPlayer::CompleteQuest(const std::string questName)
{
    CQuest* quest = _questsManager ? _questsManager->Get(questName) : nullptr;
    // A quest is completed once: the story may come to its completion again (a step's count met
    // twice, a scene played again on resuming), but the player is told, and the deeds count it, once.
    if (!quest || quest->GetCompleted())
        return;
    quest->Complete();
    if (_mainScene)
        _mainScene->GetQuestPopupWidget()->Show(quest->GetTitle(), quest->GetDescription(), true);
    if (_achievementsManager)
        _achievementsManager->OnQuestCompleted();
}

// ----------------------------------------------------------------------------------------------
// The audio system's view of the player

namespace
{
// The audio system asks for a location: a plain place (a merchant, a service) has no music or
// ambience of its own, so it reads as none.
CLocation* CurrentLocationOf(CPlayer* player)
{
    // The cast gives null both when the hero stands nowhere and when the place is no CLocation, so
    // the audio system needs just one test.
    return dynamic_cast<CLocation*>(player->GetCurrentLocation());
}
} // namespace

// The entries fill the struct by position, so their order must follow its declaration. The two
// pairs of lock functions have the same signatures, and swapping them would still compile. The
// entry that tests a location accepts null, while the two after it read the location directly and
// need a real one.
const SAudioPlayerLink PlayerAudioLink = {
    [](CPlayer* player) { return player->GetLocationMusicLock(); },
    [](CPlayer* player, bool locked) { player->SetLocationMusicLock(locked); },
    [](CPlayer* player) { return player->GetLoopingMusicLock(); },
    [](CPlayer* player, bool locked) { player->SetLoopingMusicLock(locked); },
    [](CPlayer* player) { return player->GetMusicOverride(); },
    [](CPlayer* player, const std::string& track) { player->SetMusicOverride(track); },
    &CurrentLocationOf,
    [](CLocation* place) { return place != nullptr && place->IsLocation(); },
    [](CLocation* location) { return location->GetMusicTrack(); },
    [](CLocation* location) { return location->GetAmbientSounds(); },
};
