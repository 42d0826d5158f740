/*
 * Builds the small scripted world that the progression tests run against, and turns what happens
 * in it into text they can compare. The script texts are put into registries once, a world loads
 * from those registries, and Wire then ties its statistics and achievements to the world and to
 * one story object. Scripts report back by appending to the Lua list Calls and game code by
 * queueing events; TakeCalls and TakeEvents drain these into strings. The story, the event queues
 * and the save manager are shared by the whole process, so ResetGlobalState has to run between
 * tests that look at them.
 */
#include "ProgressionWorld.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "Events/Events.h"
#include "Platform/FileUtils.h"
#include "SaveData/SaveDataManager.h"

namespace Progression
{
namespace
{
// The save files of these tests go to a folder of their own.
class CWritableFolderEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/galdmere-progression-XXXXXX";
        const char* made = mkdtemp(pattern);
        // A fatal assertion returns from SetUp, so the std::string below is never built from a
        // null pointer.
        ASSERT_NE(made, nullptr);
        // mkdtemp returns the path without a closing slash; it is added here so that file names
        // can be appended directly.
        _folder = std::string(made) + "/";
        cocos2d::FileUtils::getInstance()->setWritablePath(_folder);
    }

    void TearDown() override
    {
        // The overload with an error code reports a failure there instead of throwing, so a folder
        // that can't be removed doesn't disturb the end of the test run.
        std::error_code error;
        std::filesystem::remove_all(_folder, error);
    }

private:
    std::string _folder;
};

// The initialiser runs before main, which registers the environment in time for the first test.
// googletest takes ownership of the object and deletes it, so nothing here may do so.
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new CWritableFolderEnvironment());

class CStoryStandIn : public IAchievementStory
{
public:
    int GetChapter() const override { return chapter; }
    void OnAchievementUnlocked() override
    {
        // The count is taken at the moment of the call, so it shows where the unlock falls among
        // the events: "unlocked 2" means two game events were already waiting when the story was
        // told.
        StoryCalls().push_back("unlocked " +
                               std::to_string(CEventSystem<CGameEventSystem>::GetInstance()->GetEventCount()));
    }

    int chapter = 1;
};

// Worlds get the address of this one object, which outlives the worlds that single tests create
// and destroy. Its chapter carries over from test to test until ResetGlobalState puts it back to
// 1.
CStoryStandIn story;

// Every happening an achievement can hear of.
const char* const listenedHooks =
    "'OnPlaceEnter', 'OnMerchantVisited', 'OnItemEquipped', 'OnItemGained', 'OnPotionUsed', "
    "'OnFortDamageTaken', 'OnWillpowerDamageTaken', 'OnCombatStarted', 'OnCombatFinished', 'OnCombatLost', "
    "'OnCombatWon', 'OnCombatSkillFizzled', 'OnCombatSkillUsed', 'OnCombatSkillLearned', "
    "'OnPassiveSkillLearned', 'OnPlayerTurnStarted', 'OnEnemyKilled', 'OnSacrifice', 'OnAmalgamate', "
    "'OnItemCraftFinished', 'OnLocationExplored', 'OnQuestCompleted', 'OnRingTransitionCompleted'";

// An achievement that writes "<name> <hook>(<arguments>)" to Calls for every happening it hears.
std::string Listener(const std::string& name, const std::string& fields)
{
    // The loop stores one closure per hook name in the achievement's own table, where it is found
    // before anything inherited. select('#', ...) also counts nil arguments, which then appear as
    // "nil", and the extra parentheses cut select(i, ...) down to its first value. OnEnemyKilled
    // with 'Tyrant' on AchListenA gives "AchListenA OnEnemyKilled(Tyrant)".
    return name + " = Achievement:New({ " + fields + " }) " + "for _, hook in ipairs({ " + listenedHooks +
           " }) do " + name +
           "[hook] = function(self, ...) "
           "  local args = { } "
           "  for i = 1, select('#', ...) do args[i] = tostring((select(i, ...))) end "
           "  table.insert(Calls, '" +
           name +
           " ' .. hook .. '(' .. table.concat(args, ',') .. ')') "
           "end end";
}

// An achievement that writes "<name> <callback>" to Calls from its own two callbacks; the base
// OnProgressAdvance still runs, so its script chunk is saved.
std::string Recorder(const std::string& name, const std::string& fields)
{
    // Both functions shadow the base ones. OnProgressAdvance records first and then calls the base
    // with a dot and an explicit self, so that the base works on this achievement and not on the
    // Achievement table. OnUnlock only records.
    return name + " = Achievement:New({ " + fields + " }) " + "function " + name +
           ":OnUnlock() table.insert(Calls, '" + name + " OnUnlock') end " + "function " + name +
           ":OnProgressAdvance() table.insert(Calls, '" + name +
           " OnProgressAdvance') Achievement.OnProgressAdvance(self) end";
}

struct SFixtureScripts
{
    // The texts must outlive the registries, which point into them.
    std::vector<std::unique_ptr<std::string>> texts;
    // The registry named empty stands in for the kinds that have no fixture scripts.
    LuaData::ScriptRegistry achievements, locations, items, combatSkills, effects, dialogues, characters, empty;

    void Add(LuaData::ScriptRegistry& registry, const std::string& name, const std::string& text)
    {
        // Each text lives in its own heap string. When the vector grows it moves the pointers and
        // not the strings, so the c_str() values already handed to a registry stay valid.
        texts.push_back(std::make_unique<std::string>(text));
        registry[name] = texts.back()->c_str();
    }

    SFixtureScripts()
    {
        // Both start unlocked; only the first is one of the platform's achievements.
        Add(achievements, "AchievementBackstab",
            "AchievementBackstab = Achievement:New({ ProgressGoal = 50, Unlocked = true })");
        Add(achievements, "AchievementHealersHut1",
            "AchievementHealersHut1 = Achievement:New({ ProgressGoal = 3, Unlocked = true })");
        // A goal of 1000 leaves room to save part of the progress and still reach the goal exactly
        // later, as 7 + 993 does in the save test.
        Add(achievements, "AchBig", Recorder("AchBig", "ProgressGoal = 1000"));
        Add(achievements, "AchInactive", Recorder("AchInactive", "ProgressGoal = 3, Active = false"));
        // Unlocks another achievement from inside a hook, so the set of achievements changes while
        // a happening is being handled. AchListenB is looked up when the hook runs, so it needn't
        // be loaded before this script.
        Add(achievements, "AchKiller",
            "AchKiller = Achievement:New({ }) "
            "function AchKiller:OnEnemyKilled(enemy) if enemy == 'Tyrant' then AchListenB:Unlock() end end");
        Add(achievements, "AchListenA", Listener("AchListenA", "ProgressGoal = 5"));
        Add(achievements, "AchListenB", Listener("AchListenB", "ProgressGoal = 5"));
        Add(achievements, "AchListenIgnored", Listener("AchListenIgnored", "Ignore = true"));
        Add(achievements, "AchListenUnlocked", Listener("AchListenUnlocked", "Unlocked = true"));
        Add(achievements, "AchOne", Recorder("AchOne", "ProgressGoal = 1"));
        Add(achievements, "AchSecret", Recorder("AchSecret", "ProgressGoal = 2, Secret = true"));
        Add(achievements, "AchThirty", Recorder("AchThirty", "ProgressGoal = 30, IncrementalPopups = true"));
        // The lower edge: a goal that a counter of 0 already meets.
        Add(achievements, "AchZero", Recorder("AchZero", "ProgressGoal = 0"));

        // Crossroads and Marsh are the two locations the statistics count. Hazelhedge has Plot set
        // and is left out, so another location without Plot here would change what
        // AllLocationsExplored needs.
        Add(locations, "Crossroads", "Crossroads = Location:New({ Ring = { 1 }, Tier = 1 })");
        Add(locations, "Hazelhedge", "Hazelhedge = Location:New({ Ring = { 1 }, Tier = 1, Plot = true })");
        Add(locations, "Marsh", "Marsh = Location:New({ Ring = { 1 }, Tier = 2 })");

        Add(items, "Longsword",
            "Longsword = Item:New({ Type = 'weapon', Subtype = 'sword', GUINode = 'LongswordNode' })");
        // These two are the only potions, so using both is what AllPotionTypesUsed waits for.
        Add(items, "PotionBlue", "PotionBlue = Item:New({ Type = 'misc', Subtype = 'potion' })");
        Add(items, "PotionRed", "PotionRed = Item:New({ Type = 'misc', Subtype = 'potion' })");
        Add(items, "Ruby", "Ruby = Item:New({ Type = 'valuable', GUINode = 'RubyNode' })");

        Add(combatSkills, "Backstab", "Backstab = CombatSkill:New({ })");
        Add(combatSkills, "ChipShot", "ChipShot = CombatSkill:New({ })");
        Add(combatSkills, "MimicShot", "MimicShot = CombatSkill:New({ })");

        // Bulwark gives no MaxLevel and counts as one level, Curse is hidden and doesn't count,
        // and Vengeance has three levels. That makes 1 + 3 = 4 passive learnings in total, a
        // number the statistics tests rely on.
        Add(effects, "Bulwark", "Bulwark = Effect:New({ })");
        Add(effects, "Curse", "Curse = Effect:New({ Hidden = true, MaxLevel = 4 })");
        Add(effects, "Vengeance", "Vengeance = Effect:New({ MaxLevel = 3 })");

        // The error is raised between two waits, so the scene has already started when it fails
        // and the second Wait is never reached.
        Add(dialogues, "BrokenScene",
            "BrokenScene = Dialogue:New({ }) "
            "function BrokenScene:Play() self:Wait() error('the scene breaks') self:Wait() end");
        Add(dialogues, "EmptyScene", "EmptyScene = Dialogue:New({ TimeTrigger = 0, VisitedLocationsTrigger = 5 })");
        // Walks through the dialogue calls one after another, so the queued events can be compared
        // in order. NoSuchItem is deliberately missing from the items registry, to cover a name
        // that can't be found.
        Add(dialogues, "TestScene",
            "TestScene = Dialogue:New({ }) "
            "function TestScene:Play() "
            "  self:ShowCharacterLeft('PlayerCharacter') self:ShowCharacterRight('Innkeep') "
            "  self:ShowCharacterLeftZoomed('Estie') self:ShowCharacterRightZoomed('Tyrfolt') "
            "  self:PushUnblockingText('PlayerCharacter', 'OneMoreMead') self:PushText('Innkeep', 'NoMore') "
            "  self:HideCharacter('Estie') self:Pause() self:Resume() self:Wait() "
            "  self:SuppressDialoguePrompts() self:RestoreDialoguePrompts() self:ShowCharacterDeath('Tyrfolt') "
            "  self:ShowBubble('TEST_BUBBLE') self:ShowBubbleAtCharacter('TEST_BUBBLE', 'Innkeep') "
            "  self:ShowItem('Longsword', true) self:ShowItem('Ruby', false) self:ShowItem('NoSuchItem', true) "
            "  self:ShowCustomItem('Longsword', 'ITEM_FORGED', false) self:ShowCustomItem('NoSuchItem', 'X', true) "
            "  self:ShowQuest('QuestBrawl', false) self:ShowQuest('QuestBrawl', true) self:ShowStory('STORY_1') "
            "  self:ShowMerchant('MerchantMarbanc') self:ShowKillButton('Wraith1') self:ShowSkillAnimation('Slash') "
            "  self:ShowBlackout() self:HideBlackout() self:ShowCaption('TEST_CAPTION') self:HideCaption() "
            "  self:ShowDarkScreen() self:HideDarkScreen() self:ShowCredits() self:ChangeLocation('Marsh') "
            "  self:MoodCheck() self:PlayMusic('BattleTheme2.ogg', true) self:CrossFadeMusic('Calm.ogg', false) "
            "  self:FadeOutMusic() self:SetMusicOverride('Override.ogg') self:ClearMusicOverride() "
            "  self:LockLocationMusic() self:UnlockLocationMusic() self:LockLoopingMusic() self:UnlockLoopingMusic() "
            "  self:PlaySoundEffect('thunder2.ogg') "
            "end");

        Add(characters, "Innkeep", "Innkeep = Character:New({ CharacterName = 'Innkeep', Node = 'InnkeeperNode' })");
        // Has neither CharacterName nor Node, for the case where a character leaves both out.
        Add(characters, "Nameless", "Nameless = Character:New({ })");
    }

    SScriptRegistries Registries() const
    {
        // Starts from the compiled registries, so whatever is not replaced below, such as the base
        // scripts, comes from there. The replacements are pointers to members of this object,
        // which must therefore outlive each world built from the result.
        SScriptRegistries registries = SScriptRegistries::Compiled();
        registries.achievements = &achievements;
        registries.locations = &locations;
        registries.items = &items;
        registries.combatSkills = &combatSkills;
        registries.effects = &effects;
        registries.dialogues = &dialogues;
        registries.characters = &characters;
        // Kinds without fixture scripts get the empty registry; left alone, they would bring the
        // game's own compiled scripts into the test world.
        registries.places = &empty;
        registries.enemies = &empty;
        registries.quests = &empty;
        registries.scriptedEvents = &empty;
        registries.merchants = &empty;
        return registries;
    }
};

const SFixtureScripts& FixtureScripts()
{
    // Built on first use and then kept at one address until the program ends, as the registries
    // hand out pointers into it.
    static const SFixtureScripts scripts;
    return scripts;
}

std::string Join(const std::vector<std::string>& fields)
{
    // Empty fields keep their place: "a", "" and "b" give "a||b", so a missing value can't be
    // mistaken for a shorter list.
    std::string text;
    for (size_t i = 0; i < fields.size(); ++i)
        text += (i ? "|" : "") + fields[i];
    return text;
}

// These overloads must stand above Fields. For built-in types such as bool and int, the template
// only finds functions declared before it.
std::string Text(const std::string& value)
{
    return value;
}
std::string Text(bool value)
{
    return value ? "true" : "false";
}
std::string Text(int value)
{
    return std::to_string(value);
}
std::string Text(float value)
{
    // A stream prints a float without padding zeros, so 100 becomes "100" where std::to_string
    // would give "100.000000".
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

template <typename... T>
std::string Fields(const T&... values)
{
    // Each value picks its Text overload by type. A plain const char* would choose the bool one,
    // since that conversion ranks above building a std::string, so text has to be passed as
    // std::string.
    return Join({Text(values)...});
}

const char* EventName(EEvent type)
{
    switch (type)
    {
// Each entry of the included list becomes a case that returns the enumerator's own name, so an
// event added to either list is named without an edit here.
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) \
    case EEvent::name:                            \
        return #name;
#include "Events/DialogueEvents.def"
#define GALDMERE_EVENT_PAYLOAD(number, name, ...) \
    case EEvent::name:                            \
        return #name;
#include "Events/GameEvents.def"
    default:
        // Reached by types that are in neither of the two lists.
        return "?";
    }
}

template <typename T>
const T& As(const CEventBase& event)
{
    // The cast is unchecked: the caller must have matched T against GetCurrentType() first, as the
    // cases in Payload do.
    return static_cast<const T&>(event);
}

std::string Payload(const CEventBase& event)
{
    switch (event.GetCurrentType())
    {
    case EEvent::CAchievementProgressedEvent:
        return As<CAchievementProgressedEvent>(event).AchievementName;
    case EEvent::CAchievementUnlockedEvent:
        return As<CAchievementUnlockedEvent>(event).AchievementName;
    case EEvent::CShowCharacterEvent:
    {
        const auto& e = As<CShowCharacterEvent>(event);
        // Enums are compared by their number, so reordering the enumerators changes the expected
        // texts.
        return Fields(static_cast<int>(e.Slot), e.Character);
    }
    case EEvent::CHideCharacterEvent:
        return As<CHideCharacterEvent>(event).Character;
    case EEvent::CPushTextEvent:
    {
        const auto& e = As<CPushTextEvent>(event);
        // Character "Innkeep", text "NoMore" and Blocking true give "Innkeep|NoMore|true".
        return Fields(e.Character, e.Text, e.Blocking);
    }
    case EEvent::CDialogueBubbleEvent:
    {
        const auto& e = As<CDialogueBubbleEvent>(event);
        return Fields(e.Position.x, e.Position.y, e.Text, e.Modal);
    }
    case EEvent::CDialogueBubbleAtCharacterEvent:
    {
        const auto& e = As<CDialogueBubbleAtCharacterEvent>(event);
        return Fields(e.Character, e.Text, e.Modal);
    }
    case EEvent::CDialogueItemEvent:
    {
        const auto& e = As<CDialogueItemEvent>(event);
        return Fields(static_cast<int>(e.ItemType), static_cast<int>(e.Action), e.ItemNode, e.ItemName, e.Burn);
    }
    case EEvent::CDialogueCustomItemEvent:
    {
        const auto& e = As<CDialogueCustomItemEvent>(event);
        return Fields(static_cast<int>(e.ItemType), e.HeaderText, e.ItemNode, e.ItemTitle, e.Burn);
    }
    case EEvent::CDialogueQuestEvent:
    {
        const auto& e = As<CDialogueQuestEvent>(event);
        return Fields(e.QuestName, e.Completed);
    }
    case EEvent::CDialogueMerchantEvent:
        return As<CDialogueMerchantEvent>(event).MerchantName;
    case EEvent::CShowDialogueCaptionEvent:
        return As<CShowDialogueCaptionEvent>(event).Text;
    case EEvent::CDialogueLocationEvent:
        return As<CDialogueLocationEvent>(event).LocationName;
    case EEvent::CDialogueSkillAnimEvent:
        return As<CDialogueSkillAnimEvent>(event).AnimName;
    case EEvent::CDialogueStoryEvent:
        return As<CDialogueStoryEvent>(event).Text;
    case EEvent::CDialogueKillButtonEvent:
        return As<CDialogueKillButtonEvent>(event).Character;
    case EEvent::CDialogueCharacterDeathEvent:
        return As<CDialogueCharacterDeathEvent>(event).Character;
    case EEvent::CDialoguePlayMusicEvent:
    {
        const auto& e = As<CDialoguePlayMusicEvent>(event);
        return Fields(e.TrackName, e.Loop);
    }
    case EEvent::CDialogueCrossFadeMusicEvent:
    {
        const auto& e = As<CDialogueCrossFadeMusicEvent>(event);
        return Fields(e.TrackName, e.Loop);
    }
    case EEvent::CDialogueSetMusicOverrideEvent:
        return As<CDialogueSetMusicOverrideEvent>(event).TrackName;
    case EEvent::CDialoguePlaySoundEvent:
        return As<CDialoguePlaySoundEvent>(event).FileName;
    default:
        // For events without a case above, TakeEvents shows the class name alone. A new event's
        // fields stay invisible to the tests until it gets a case here.
        return "";
    }
}

void Wire(CScriptWorld& world)
{
    // Must run after Load, so that the scripts are there. The statistics first get their world and
    // are then told that the scripts are loaded; without these steps they have no keys and count
    // nothing.
    world.statisticData.InitGameManager(&world);
    world.statisticData.OnLoadAllScripts();
    world.achievementsManager.InitPlot(&story);
}
} // namespace

std::unique_ptr<CScriptWorld> LoadFixtureWorld()
{
    auto world = std::make_unique<CScriptWorld>(FixtureScripts().Registries());
    world->Load();
    Wire(*world);
    // The hooks look up Calls only when they run, so the scripts load without it. It has to exist
    // before a test triggers the first hook, or table.insert would fail on nil.
    RunLua(*world, "Calls = { }");
    return world;
}

CScriptWorld& SharedWorld()
{
    // Never destroyed: the save manager keeps pointers to its participants until the end.
    static CScriptWorld* world = [] {
        // The function runs once, on the first call, so the registrations below are made a single
        // time. Worlds from LoadFixtureWorld are never registered, because they end with their
        // test.
        CScriptWorld* shared = new CScriptWorld(FixtureScripts().Registries());
        shared->Load();
        Wire(*shared);
        shared->achievementsManager.RegisterSaveDataInterface();
        shared->statisticData.RegisterSaveDataInterface();
        CDialogue::InitItemsManager(&shared->itemsManager);
        return shared;
    }();
    // Only the list of calls starts afresh on each request; progress, flags and counts stay as the
    // previous user left them.
    RunLua(*world, "Calls = { }");
    return *world;
}

IAchievementStory& Story()
{
    return story;
}

void SetChapter(int newChapter)
{
    story.chapter = newChapter;
}

std::vector<std::string>& StoryCalls()
{
    static std::vector<std::string> calls;
    return calls;
}

void ResetGlobalState()
{
    CEventSystem<CGameEventSystem>::GetInstance()->ClearQueue();
    CEventSystem<CDialogueEventSystem>::GetInstance()->ClearQueue();
    // This empties the saved chunks, not the values that achievements already hold in memory. A
    // test on the shared world has to reset those itself.
    CSaveDataManager::GetInstance()->GetSaveData("Achievements")->Clear();
    CSaveDataManager::GetInstance()->GetSaveData("StatisticData")->Clear();
    StoryCalls().clear();
    story.chapter = 1;
}

std::vector<std::string> TakeEvents(CEventSystemBase* queue)
{
    std::vector<std::string> events;
    // A null from Peek marks the empty queue and ends the loop.
    while (CEventBase* event = queue->Peek())
    {
        // Both texts are copied out before Dequeue, after which the event is no longer touched. An
        // event without a payload gets no trailing space.
        const std::string payload = Payload(*event);
        events.push_back(std::string(EventName(event->GetCurrentType())) + (payload.empty() ? "" : " " + payload));
        queue->Dequeue();
    }
    return events;
}

void RunLua(CScriptWorld& world, const std::string& text)
{
    // The assertion returns from this function only. After a failed chunk, Evaluate and TakeCalls
    // carry on and read whatever their global held before.
    ASSERT_TRUE(world.vm.LoadText(text.c_str())) << text;
}

std::string Evaluate(CScriptWorld& world, const std::string& expression)
{
    // tostring turns nil and booleans into text as well, so a string is always what gets read
    // back. The expression must yield a value, since tostring raises an error when given none.
    RunLua(world, "EvaluatedText = tostring(" + expression + ")");
    world.vm.GetGlobal("EvaluatedText");
    std::string text;
    world.vm.GetValue(text, -1);
    // Takes the pushed global off again, so the Lua stack is as high as before.
    world.vm.Pop(1);
    return text;
}

std::vector<std::string> TakeCalls(CScriptWorld& world)
{
    // Joined in Lua, so the order is the list's order whatever the table traversal does.
    RunLua(world, "CallsText = table.concat(Calls, '\\n') Calls = { }");
    world.vm.GetGlobal("CallsText");
    std::string text;
    world.vm.GetValue(text, -1);
    world.vm.Pop(1);
    std::vector<std::string> calls;
    std::istringstream lines(text);
    // An empty list joins to an empty text, from which getline reads no line, so the result is
    // empty too. A recorded text must not contain a line break itself, or it would come back as
    // two calls.
    for (std::string line; std::getline(lines, line);)
        calls.push_back(line);
    return calls;
}

std::string ElementText(CSaveData* chunk, const std::string& name)
{
    const ISaveDataElement* element = chunk->FindElement(name);
    if (!element)
        return "-";
    // The type code is compared before the cast, because the cast itself can't tell an int element
    // from a bool one.
    if (element->GetType() == SSaveDataTypeOf<int>::code)
        return std::to_string(static_cast<const CSaveDataElement<int>*>(element)->GetValue());
    if (element->GetType() == SSaveDataTypeOf<bool>::code)
        return static_cast<const CSaveDataElement<bool>*>(element)->GetValue() ? "true" : "false";
    return "?";
}
} // namespace Progression
