/*
 * Builds a Lua world for tests out of script registries, a virtual machine, base objects and one
 * manager for each kind of script. A set of registries decides which scripts the world knows; Load
 * then starts the machine, hands it to the managers, loads the base objects and last the scripts
 * of each kind. CLoadedWorld does this in its constructor and passes script text on to LuaProbe,
 * and CWiredPlayerWorld goes on to connect the player to its managers and a save branch. The owner
 * of items is shared by all worlds, so the world wired last holds it.
 */
#include "Support/ScriptWorld.h"

#include "Scripting/LuaDataSource.h"
#include "Support/LuaProbe.h"

SScriptRegistries SScriptRegistries::Compiled()
{
    // The values are matched to the fields by position, locations before places, unlike the
    // loading order in Load. The pointers share one type, so two swapped entries would still
    // compile.
    return {&LuaData::_baseClasses, &LuaData::_locations, &LuaData::_places,       &LuaData::_enemies,
            &LuaData::_items,       &LuaData::_combatSkills, &LuaData::_effects,   &LuaData::_dialogues,
            &LuaData::_characters,  &LuaData::_achievements, &LuaData::_quests,    &LuaData::_scriptedEvents,
            &LuaData::_merchants};
}

SScriptRegistries SScriptRegistries::BaseOnly()
{
    const LuaData::ScriptRegistry* none = &Empty();
    // The base classes keep their registry and the other twelve kinds share the empty one, so Load
    // runs the same steps without a special case for null.
    return {&LuaData::_baseClasses, none, none, none, none, none, none, none, none, none, none, none, none};
}

const LuaData::ScriptRegistry& SScriptRegistries::Empty()
{
    // Built on the first call and kept until the program ends, so pointers to it outlast any
    // world.
    static const LuaData::ScriptRegistry empty;
    return empty;
}

CScriptWorld::CScriptWorld(const SScriptRegistries& registries, const std::string& scriptsDirectory)
    : _registries(registries)
    , _scriptsDirectory(scriptsDirectory)
{
}

CScriptWorld::~CScriptWorld()
{
    // No item is left pointing at a destroyed player (another world may have taken them since).
    if (CItem::GetOwner() == &player)
        CItem::InitOwner(nullptr);
}

void CScriptWorld::WirePlayer(CSaveDataInterface& branch)
{
    inventory.InitItemsManager(&itemsManager);
    player.InitInventory(&inventory);
    player.InitItemsManager(&itemsManager);
    player.InitEffectsManager(&effectsManager);
    player.InitCombatSkillsManager(&combatSkillsManager);
    // Static state: wiring a second world takes the items over from the first, which is why the
    // destructor compares the owner before clearing it.
    CItem::InitOwner(&player);
    inventory.RegisterSaveDataInterface(&branch);
    player.RegisterSaveDataInterface(&branch);
}

void CScriptWorld::Load()
{
    struct SBaseObject
    {
        const char* name;
        CLuaObject* object;
    };
    // Each base script may build on the ones before it.
    const SBaseObject baseObjects[] = {
        {"SaveDataObject", &saveDataObject}, {"Game", &game},
        {"Actor", &actor},                   {"Enemy", &enemy},
        {"Place", &place},                   {"Location", &location},
        {"Item", &item},                     {"CombatSkill", &combatSkill},
        {"Effect", &effect},                 {"Dialogue", &dialogue},
        {"Character", &character},           {"Achievement", &achievement},
        {"Quest", &quest},                   {"ScriptedEvent", &scriptedEvent},
        {"MerchantScript", &merchantScript}, {"Player", &player},
        {"Encounter", &encounter},           {"Plot", &plot},
        {"Inventory", &inventory},           {"StatisticData", &statisticData},
    };

    struct SManager
    {
        CScriptsManager* manager;
        // Appended to the scripts directory: "Scripts" gives "Scripts/Places". The base scripts
        // use the directory itself.
        const char* directorySuffix;
        const LuaData::ScriptRegistry* registry;
    };
    // In the order the game loads the kinds.
    const SManager managers[] = {
        {&placesManager, "/Places", _registries.places},
        {&locationsManager, "/Locations", _registries.locations},
        {&enemiesManager, "/Enemies", _registries.enemies},
        {&itemsManager, "/Items", _registries.items},
        {&combatSkillsManager, "/CombatSkills", _registries.combatSkills},
        {&effectsManager, "/Effects", _registries.effects},
        {&dialoguesManager, "/Dialogues", _registries.dialogues},
        {&charactersManager, "/Characters", _registries.characters},
        {&achievementsManager, "/Achievements", _registries.achievements},
        {&questsManager, "/Quests", _registries.quests},
        {&scriptedEventsManager, "/ScriptedEvents", _registries.scriptedEvents},
        {&merchantsManager, "/Merchants", _registries.merchants},
    };

    vm.Init();
    baseScripts.Init(_scriptsDirectory, &vm);
    baseScripts.InitResourcesMap(_registries.baseClasses);
    // Every manager gets its machine and registry here, before any script is loaded.
    for (const SManager& entry : managers)
    {
        entry.manager->Init(_scriptsDirectory + entry.directorySuffix, &vm);
        entry.manager->InitResourcesMap(entry.registry);
    }

    for (const SBaseObject& base : baseObjects)
        baseScripts.LoadLuaObject(base.name, base.object);
    // Comes after the base objects are loaded and before the scripts of each kind, which load
    // next.
    baseScripts.RegisterLuaLoadGameObjectMethod();
    // The save-data managers register their objects as their save children while loading.
    for (const SManager& entry : managers)
        entry.manager->LoadAllScripts();
}

CLoadedWorld::CLoadedWorld(const SScriptRegistries& registries)
    : world(std::make_unique<CScriptWorld>(registries))
{
    world->Load();
    // Set after loading, so the table starts empty whatever the scripts did while they loaded.
    Run("Calls = { }");
}

void CLoadedWorld::Run(const std::string& text)
{
    LuaProbe::Run(world->vm, text);
}

std::string CLoadedWorld::Eval(const std::string& expression)
{
    return LuaProbe::Eval(world->vm, expression);
}

std::string CLoadedWorld::TakeCalls()
{
    return LuaProbe::TakeCalls(world->vm);
}

CWiredPlayerWorld::CWiredPlayerWorld(const SScriptRegistries& registries, const std::string& branchName)
    : CLoadedWorld(registries)
    , branch(branchName)
{
    // The base constructor has already loaded the scripts, and the branch, a member, is built
    // before this body runs.
    world->WirePlayer(branch);
}
