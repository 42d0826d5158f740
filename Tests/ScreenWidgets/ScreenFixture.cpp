/*
 * Sets up the scripted world that the screen tests share. The registries hold Lua source by script
 * name; SetUp loads the text table, starts a world from the registries and the list of sound
 * files, and creates the Lua table in which scripts leave their notes. Tests then act on that
 * world through Run, Give and TakeCalls, all of which need the world that SetUp starts. TearDown
 * takes the widgets' nodes out of the scene before the world goes.
 */
#include "ScreenFixture.h"

#include <cstdlib>
#include <fstream>
#include <functional>

#include "Audio/AudioEngine.h"
#include "Audio/AudioSystem.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/Widget.h"
#include "Localization/LocalizationSystem.h"
#include "Support/LuaProbe.h"

namespace
{
// Returns a reference to a function-local static, built on the first call and kept until the
// program ends. Registries stores its address, so a registry returned by value would leave a
// dangling pointer.
const LuaData::ScriptRegistry& Items()
{
    // Each script defines a global of the same name as its key. The tests count on these numbers:
    // Dagger against Sword gives 5 - 2 = 3 fortitude in the stat preview. Items without sound
    // fields are lifted and put down silently. StackMax = 9 leaves room for the several copies of
    // Potion, Gem and Pearl that tests give, and PairedItem ties the Key to the Chest, so that
    // both go when the Chest is opened.
    static const LuaData::ScriptRegistry items = {
        {"Sword", "Sword = Item:New({ Type = 'weapon', Subtype = 'sword', Fortitude = 2, GUINode = 'Sword', "
                  "PickUpSound = 'pickup.ogg', PutDownSound = 'putdown.ogg' })"},
        {"Dagger", "Dagger = Item:New({ Type = 'weapon', Subtype = 'dagger', Fortitude = 5, Defense = 1, "
                   "PickUpSound = 'pickup.ogg', PutDownSound = 'putdown.ogg' })"},
        {"Staff", "Staff = Item:New({ Type = 'weapon', Subtype = 'staff', Willpower = 2 })"},
        {"Robe", "Robe = Item:New({ Type = 'garb', Subtype = 'robe', Defense = 2 })"},
        {"Plate", "Plate = Item:New({ Type = 'garb', Subtype = 'armor', Rank = 2, Defense = 5 })"},
        {"Ring", "Ring = Item:New({ Type = 'accessory', Subtype = 'jewellery', Willpower = 3 })"},
        {"Potion", "Potion = Item:New({ Type = 'misc', Subtype = 'potion', Usable = true, StackMax = 9 }) "
                   "function Potion:OnUse() return true end"},
        {"Chest", "Chest = Item:New({ Type = 'misc', Subtype = 'openable', Usable = true, PairedItem = 'Key' }) "
                  "function Chest:OnUse() return true end"},
        {"Key", "Key = Item:New({ Type = 'misc' })"},
        {"Gem", "Gem = Item:New({ Type = 'valuable', GUINode = 'Gem', StackMax = 9 })"},
        {"Pearl", "Pearl = Item:New({ Type = 'valuable', GUINode = 'Pearl', StackMax = 9 })"},
    };
    return items;
}

const LuaData::ScriptRegistry& Effects()
{
    // Apart from ArmorMaster's MaxLevel these define no fields or functions, so what matters is
    // whether the player has the effect. AllowArmor3, for example, is what lets the Plate be worn
    // in the drop cases.
    static const LuaData::ScriptRegistry effects = {
        {"Ambidexterity", "Ambidexterity = Effect:New({ })"},
        {"AllowArmor1", "AllowArmor1 = Effect:New({ })"},
        {"AllowArmor2", "AllowArmor2 = Effect:New({ })"},
        {"AllowArmor3", "AllowArmor3 = Effect:New({ })"},
        {"ArmorMaster", "ArmorMaster = Effect:New({ MaxLevel = 3 })"},
        {"PrecludeArmor", "PrecludeArmor = Effect:New({ })"},
    };
    return effects;
}

// Five listed achievements (two unlocked) and one internal one that notes equipped items.
const LuaData::ScriptRegistry& Achievements()
{
    // AchWatcher appends to the global Calls, which SetUp has to create before any item is
    // equipped; indexing a nil Calls would be a Lua error. Equipping a Dagger leaves the entry
    // "equipped Dagger".
    static const LuaData::ScriptRegistry achievements = {
        {"AchAward", "AchAward = Achievement:New({ Title = 'T_AWARD', Description = 'D_PROGRESS', ProgressGoal = 5, "
                     "ProgressCounter = 2, AwardType = 'Item', AwardIcon = 'sword.png' })"},
        {"AchCurrency", "AchCurrency = Achievement:New({ Title = 'T_CURRENCY', Description = 'D_PLAIN', "
                        "AwardType = 'Currency', AwardIcon = 'coins.png', Unlocked = true })"},
        {"AchPlain", "AchPlain = Achievement:New({ Title = 'T_PLAIN', Description = 'D_PLAIN', AwardIcon = 'plain.png' })"},
        {"AchSecret", "AchSecret = Achievement:New({ Title = 'T_SECRET', Description = 'D_PLAIN', Secret = true, "
                      "AwardType = 'CombatSkill', AwardIcon = 'skill.png' })"},
        {"AchSkill", "AchSkill = Achievement:New({ Title = 'T_SKILL', Description = 'D_PLAIN', "
                     "AwardType = 'PassiveSkill', AwardIcon = 'passive.png', Unlocked = true })"},
        {"AchWatcher", "AchWatcher = Achievement:New({ Internal = true }) "
                       "function AchWatcher:OnItemEquipped(name) Calls[#Calls + 1] = 'equipped ' .. name end"},
    };
    return achievements;
}

// Five received quests, two of them completed, and one not received yet.
const LuaData::ScriptRegistry& Quests()
{
    // Completed quests (A and C) stand between open ones, so grouping by status gives a different
    // order than the names do. Only QuestA has its title and description in the text table.
    static const LuaData::ScriptRegistry quests = {
        {"QuestA", "QuestA = Quest:New({ Title = 'QT_A', Description = 'QD_A', Received = true, Completed = true })"},
        {"QuestB", "QuestB = Quest:New({ Title = 'QT_B', Description = 'QD_B', Received = true })"},
        {"QuestC", "QuestC = Quest:New({ Title = 'QT_C', Description = 'QD_C', Received = true, Completed = true })"},
        {"QuestD", "QuestD = Quest:New({ Title = 'QT_D', Description = 'QD_D', Received = true })"},
        {"QuestE", "QuestE = Quest:New({ Title = 'QT_E', Description = 'QD_E', Received = true })"},
        {"QuestF", "QuestF = Quest:New({ Title = 'QT_F', Description = 'QD_F' })"},
    };
    return quests;
}

// Starts from the base scripts and replaces four registries with the ones above; the others stay
// as BaseOnly delivers them. The result holds pointers, not copies.
SScriptRegistries Registries()
{
    SScriptRegistries registries = SScriptRegistries::BaseOnly();
    registries.items = &Items();
    registries.effects = &Effects();
    registries.achievements = &Achievements();
    registries.quests = &Quests();
    return registries;
}

// The sound files the screens play.
const std::vector<std::string>& SoundFiles()
{
    // Handed to StartWorld in SetUp. The names that tests compare, such as slot_in.ogg and
    // drink_potion.ogg, come from here.
    static const std::vector<std::string> files = {"Click1.ogg", "door3.ogg",  "slot_in.ogg", "drink_potion.ogg",
                                                   "bzzt.ogg",   "pickup.ogg", "putdown.ogg"};
    return files;
}

// One string in comma-separated form: a heading row, then a key, a note and five language columns
// per row, of which only ENG is filled. Each literal ends its row with \n, since adjacent literals
// are joined without a break. {0} and {1} are places for values, as in "Used: {0}.", which becomes
// "Used: Red Potion." Item names serve as keys too, so a Potion is shown as "Red Potion".
const char* const TestTexts =
    "\"KEY\",\"NOTE\",\"ENG\",\"POL\",\"GER\",\"FRE\",\"SPA\"\n"
    "\"ACHIEVEMENT_SECRET\",\"\",\"Secret one\",\"\",\"\",\"\",\"\"\n"
    "\"ACHIEVEMENT_AWARD\",\"\",\"Award!\",\"\",\"\",\"\",\"\"\n"
    "\"ACHIEVEMENT_PROGRESS\",\"\",\"Progress\",\"\",\"\",\"\",\"\"\n"
    "\"ACHIEVEMENT_COMPLETION\",\"\",\"Completed!\",\"\",\"\",\"\",\"\"\n"
    "\"ACHIEVEMENT_PANEL_EARNED\",\"\",\"earned {0} of {1}\",\"\",\"\",\"\",\"\"\n"
    "\"ACHIEVEMENT_PANEL_COMPLETED\",\"\",\"completed {0} of {1}\",\"\",\"\",\"\",\"\"\n"
    "\"ACHIEVEMENT_PANEL_FILTER_ACHIEVEMENTS\",\"\",\"Achievements\",\"\",\"\",\"\",\"\"\n"
    "\"ACHIEVEMENT_PANEL_FILTER_QUESTS\",\"\",\"Quests\",\"\",\"\",\"\",\"\"\n"
    "\"QUEST_STATUS_COMPLETED\",\"\",\"Done\",\"\",\"\",\"\",\"\"\n"
    "\"QUEST_STATUS_IN_PROGRESS\",\"\",\"Open\",\"\",\"\",\"\",\"\"\n"
    "\"EQUIPMENT_WIDGET_FILTER_EVERYTHING\",\"\",\"All\",\"\",\"\",\"\",\"\"\n"
    "\"EQUIPMENT_WIDGET_FILTER_WEAPONS\",\"\",\"Weapons\",\"\",\"\",\"\",\"\"\n"
    "\"EQUIPMENT_WIDGET_FILTER_ARMOR\",\"\",\"Armor\",\"\",\"\",\"\",\"\"\n"
    "\"EQUIPMENT_WIDGET_FILTER_ACCESSORIES\",\"\",\"Accessories\",\"\",\"\",\"\",\"\"\n"
    "\"T_AWARD\",\"\",\"Collector\",\"\",\"\",\"\",\"\"\n"
    "\"T_PLAIN\",\"\",\"Plain\",\"\",\"\",\"\",\"\"\n"
    "\"D_PROGRESS\",\"\",\"goal {0}, now {1}\",\"\",\"\",\"\",\"\"\n"
    "\"D_PLAIN\",\"\",\"Nothing to count\",\"\",\"\",\"\",\"\"\n"
    "\"QT_A\",\"\",\"Quest A\",\"\",\"\",\"\",\"\"\n"
    "\"QD_A\",\"\",\"Do A\",\"\",\"\",\"\",\"\"\n"
    "\"Potion\",\"\",\"Red Potion\",\"\",\"\",\"\",\"\"\n"
    "\"Chest\",\"\",\"Old Chest\",\"\",\"\",\"\",\"\"\n"
    "\"VALUABLES_ITEM_USED\",\"\",\"Used: {0}.\",\"\",\"\",\"\",\"\"\n"
    "\"VALUABLES_ITEM_OPENED\",\"\",\"Opened: {0}.\",\"\",\"\",\"\",\"\"\n"
    "\"ITEM_LIST_DRINK\",\"\",\"Drink\",\"\",\"\",\"\",\"\"\n"
    "\"ITEM_LIST_OPEN\",\"\",\"Open it\",\"\",\"\",\"\",\"\"\n";
} // namespace

// Derived fixtures call this before they bind a widget, so texts, world and player are ready by
// then.
void ScreenFixture::SetUp()
{
    InterfaceFixture::SetUp();
    // Comes before the world starts, so the labels that the screens look up later find their
    // texts.
    LoadTexts();
    StartWorld(SoundFiles(), std::make_unique<CScriptWorld>(Registries()), "ScreensTest");
    // Points into the world and owns nothing, so it can only be set after StartWorld and must not
    // be used once the world is gone.
    _player = &_world->player;
    // Creates an empty list for the scripts' notes, fresh for each test.
    Run("Calls = { }");
}

void ScreenFixture::TearDown()
{
    // The nodes leave the scene first, so that no timeline calls into a deleted widget.
    for (CWidget* widget : _widgets)
    {
        // A widget without a root node has nothing to detach and is skipped.
        if (widget->GetRootNode())
            widget->GetRootNode()->removeFromParent();
    }
    // The world goes last, while the nodes are already out of the scene.
    WorldFixture::TearDown();
}

void ScreenFixture::LoadTexts()
{
    const std::string text = TestTexts;
    // The length is passed on its own and leaves out the terminating zero. The table goes into the
    // shared instance that Text reads from.
    CLocalizationSystem::GetInstance()->LoadTable(text.c_str(), static_cast<uint32_t>(text.size()));
}

// Runs in the world's own Lua state, so the text sees the same globals as the item and achievement
// scripts.
void ScreenFixture::Run(const std::string& text)
{
    LuaProbe::Run(_world->vm, text);
}

// Fetches the notes that scripts left in Calls. The drop cases call it once before each drag to
// discard older notes, and once after it to compare.
std::string ScreenFixture::TakeCalls()
{
    return LuaProbe::TakeCalls(_world->vm);
}

// Adds the copies one at a time and names the item on failure. EXPECT lets the remaining copies
// and the test go on after a refused one; a count of zero adds nothing.
void ScreenFixture::Give(const std::string& item, int copies)
{
    for (int copy = 0; copy < copies; ++copy)
        EXPECT_EQ(_player->AddItem(item), CInventory::ADD_RESULT_ADDED) << item;
}

std::string ScreenFixture::Text(const char* key)
{
    return CLocalizationSystem::GetInstance()->Get(key);
}
