/*
 * Checks dialogue scripts by running them in a Lua VM and reading back a text log of the commands
 * they issue. InstallRecorder defines the Lua side once per test, Play turns one run into a
 * Record, and Faults walks that Record in order while tracking what would be on screen. One test
 * applies those rules to the finished dialogues, one looks for exact commands in particular
 * dialogues, and one feeds small scenes to the rules themselves. The recorder must be installed
 * before Play is called, and script calls outside the recorded commands take real effect in the
 * test's world.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "ContentLint/ContentLint.h"
#include "Support/LuaProbe.h"
#include "Support/ScriptWorld.h"

// A finished dialogue is played with every command recorded instead of queued, and the record is
// held to what the dialogue screen and the story need: a name the game does not know is skipped
// in silence, and a hold that nothing releases (a pause nobody resumes, a blackout lifted that was
// never shown, a trade that outlives its scene) stops the game for good.
namespace
{
// The dialogue commands, in the order their natives are installed.
const char* const kCommands[] = {
    "Pause", "Resume", "ShowCharacterLeft", "ShowCharacterRight", "ShowCharacterLeftZoomed",
    "ShowCharacterRightZoomed", "HideCharacter", "PushText", "PushUnblockingText", "Wait",
    "SuppressDialoguePrompts", "RestoreDialoguePrompts", "ShowCharacterDeath", "ShowBubble",
    "ShowBubbleAtCharacter", "ShowItem", "ShowCustomItem", "ShowQuest", "ShowStory", "ShowMerchant",
    "ShowKillButton", "ShowSkillAnimation", "ShowBlackout", "HideBlackout", "ShowCaption", "HideCaption",
    "ShowDarkScreen", "HideDarkScreen", "ShowCredits", "ChangeLocation", "MoodCheck", "PlayMusic",
    "CrossFadeMusic", "FadeOutMusic", "SetMusicOverride", "ClearMusicOverride", "LockLocationMusic",
    "UnlockLocationMusic", "LockLoopingMusic", "UnlockLoopingMusic", "PlaySoundEffect"};

// What the story's own events require of particular dialogues.
const std::set<std::string> kOpenUnderBlackout = {"C101Brawl", "C102MeetEstie", "C401PlanOfAction",
                                                  "C411FarewellToTyrfolt", "C501Dinner"};
// Faults compares this list with the final blackout state both ways: a dialogue listed here must
// end dark, and one not listed must not.
const std::set<std::string> kEndUnderBlackout = {"C111Hazelhedge", "E08Ending"};
// Held both ways like the blackout list, but for the dark screen, which is tracked apart from the
// blackout.
const std::set<std::string> kEndUnderDarkScreen = {"C112Hazelhedge"};
// The story resumes a paused dialogue only at chapter 1 step 5, once Aeternus is wielded.
const std::set<std::string> kResumedByStory = {"C107Gryphon"};
// This list only permits the credits; that the ending does show them is held by the contract table
// further down.
const std::set<std::string> kShowsCredits = {"E08Ending"};
// What fits the speech balloon: three lines of 860 units at size 36.
constexpr size_t kLongestLine = 140;

// One recorded command: its name and its arguments as text; a flag reads "#true" or "#false".
struct SCommand
{
    // Holds "LuaError" instead of a command when Play raised an error, with the message as the
    // first argument.
    std::string name;
    std::vector<std::string> args;
    // Answers an empty text past the last argument, so the rules can ask for any position without
    // counting first: a forgotten flag reads as "" and fails the flag rule like any wrong value.
    const std::string& Arg(size_t i) const
    {
        // Static because a reference to it is returned and must outlive the call.
        static const std::string none;
        return i < args.size() ? args[i] : none;
    }
};
using Record = std::vector<SCommand>;

// Defines the Lua function LintRecordDialogue, which lays a recording function over each command
// on the dialogue's own table, runs its Play and then sets those fields to nil again. Only the
// listed commands are caught; whatever else the script calls, on Player for instance, runs for
// real.
void InstallRecorder(CLuaVM& vm)
{
    // Becomes the inside of a Lua table constructor, where the comma left after the last name is
    // allowed.
    std::string names;
    for (const char* command : kCommands)
        names += std::string("'") + command + "', ";
    // One line of text per call, cut by tabs, so an argument must hold neither a tab nor a
    // newline. ShowQuest('QuestBrawl', true) gives "ShowQuest", "QuestBrawl" and "#true"; the mark
    // tells a real boolean from the text 'true'. Counting with select('#', ...) keeps nil
    // arguments in their places, and pcall lets an error end the record as its last line, so the
    // commands before it are kept and the recorders are still taken off.
    LuaProbe::Run(vm, "LintCommands = { " + names + "} "
                      "function LintRecordDialogue(d) "
                      "  local lines = { } "
                      "  for _, name in ipairs(LintCommands) do "
                      "    d[name] = function(self, ...) "
                      "      local parts = { name } "
                      "      for i = 1, select('#', ...) do "
                      "        local v = select(i, ...) "
                      "        parts[#parts + 1] = type(v) == 'boolean' and ('#' .. tostring(v)) or tostring(v) "
                      "      end "
                      "      lines[#lines + 1] = table.concat(parts, '\\t') "
                      "    end "
                      "  end "
                      "  local ok, message = pcall(d.Play, d) "
                      "  for _, name in ipairs(LintCommands) do d[name] = nil end "
                      "  if not ok then lines[#lines + 1] = 'LuaError\\t' .. tostring(message) end "
                      "  return table.concat(lines, '\\n') "
                      "end");
}

// Takes the name of a global dialogue table and returns its commands in call order. A Play that
// issues no command gives an empty record, which Faults reports as saying nothing. Playing the
// same dialogue again runs its other script effects again.
Record Play(CLuaVM& vm, const std::string& table)
{
    Record record;
    std::istringstream lines(LuaProbe::Eval(vm, "LintRecordDialogue(" + table + ")"));
    std::string line;
    while (std::getline(lines, line))
    {
        SCommand command;
        std::istringstream fields(line);
        std::string field;
        // The first field is the command and the rest are arguments. An empty last argument yields
        // no field here, which makes no difference to the rules because Arg answers with an empty
        // text anyway.
        std::getline(fields, command.name, '\t');
        while (std::getline(fields, field, '\t'))
            command.args.push_back(field);
        record.push_back(command);
    }
    return record;
}

// Every sound and music file the program and the other scripts name: a dialogue naming any other
// file names one that does not exist.
const std::set<std::string>& KnownAudioFiles()
{
    // Built on the first call and kept, since it reads the whole source tree and the scripts of
    // the other registries.
    static const std::set<std::string> files = [] {
        std::set<std::string> found;
        // Matches only names in double quotes made of letters, digits, underscores and spaces; the
        // group leaves the quotes out, so the set holds plain file names as a dialogue passes
        // them.
        const std::regex ogg("\"([A-Za-z0-9_ ]+\\.ogg)\"");
        auto collect = [&](const std::string& text) {
            for (std::sregex_iterator it(text.begin(), text.end(), ogg), end; it != end; ++it)
                found.insert((*it)[1]);
        };
        // The project folder is found from this file's own path as the compiler was given it, cut
        // at the last "/Tests/"; the path must therefore hold that part, and the sources must
        // still be there when the test runs.
        const std::string here = __FILE__;
        const std::string sources = here.substr(0, here.rfind("/Tests/")) + "/Source";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources))
        {
            if (!entry.is_regular_file())
                continue;
            std::ifstream file(entry.path());
            collect(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
        }
        // Dialogues are left out, or a misspelt file name in a dialogue would vouch for itself.
        // The registries are told apart by address.
        for (const auto& named : ContentLint::NamedRegistries())
            if (named.second != &LuaData::_dialogues)
                for (const auto& script : *named.second)
                    collect(script.second);
        return found;
    }();
    return files;
}

// Asks only whether the key exists, so a script still marked as a placeholder counts as known and
// a dialogue may refer to it before it is written.
bool Known(const LuaData::ScriptRegistry& registry, const std::string& name)
{
    return registry.count(name) != 0;
}

// The faults of one dialogue's record, joined; empty when it is sound.
std::string Faults(const std::string& key, const Record& record)
{
    // Kept in the order they are first met, each text once, so a mistake repeated on every line of
    // a scene is reported a single time.
    std::vector<std::string> faults;
    auto fault = [&faults](const std::string& text) {
        if (std::find(faults.begin(), faults.end(), text) == faults.end())
            faults.push_back(text);
    };
    auto character = [&](const std::string& name) {
        if (!Known(LuaData::_characters, name))
            fault("unknown character " + name);
    };
    // EnglishKeys leaves out rows with an empty English text, so those fail here just like missing
    // rows. The placeholder rule is asked only when there is a text at all.
    auto text = [&](const std::string& textKey) {
        if (ContentLint::EnglishKeys().count(textKey) == 0)
            fault("no English row for " + textKey);
        else if (ContentLint::PlaceholderKeys().count(textKey) != 0)
            fault("placeholder row for " + textKey);
    };
    // The Lua text 'true' arrives without the mark and is refused, as are nil and a flag left out.
    auto flag = [&](const SCommand& command, size_t i) {
        if (command.Arg(i) != "#true" && command.Arg(i) != "#false")
            fault(command.name + " needs true or false, not " + command.Arg(i));
    };
    auto audio = [&](const std::string& file) {
        if (KnownAudioFiles().count(file) == 0)
            fault("unknown sound or music " + file);
    };

    // Who stands in each place: left, right, left zoomed, right zoomed. An empty text means the
    // place is free.
    std::string slots[4];
    // The story has already darkened the screen when these dialogues begin, so their first
    // HideBlackout is correct and a ShowBlackout before it would be a second one.
    bool blackout = kOpenUnderBlackout.count(key) != 0;
    bool caption = false;
    bool darkScreen = false;
    bool suppressed = false;
    bool merchantOpen = false;
    bool paused = false;
    int lines = 0;
    bool lastLineBlocks = false;
    for (const SCommand& command : record)
    {
        const std::string& name = command.name;
        if (name == "LuaError")
            fault("Lua error in Play: " + command.Arg(0));
        else if (name == "ShowCharacterLeft" || name == "ShowCharacterRight" || name == "ShowCharacterLeftZoomed" ||
                 name == "ShowCharacterRightZoomed")
        {
            character(command.Arg(0));
            const int slot = name == "ShowCharacterLeft" ? 0 : name == "ShowCharacterRight" ? 1
                             : name == "ShowCharacterLeftZoomed" ? 2 : 3;
            // Showing a character in a taken place replaces the one before, who must be shown
            // again before speaking.
            slots[slot] = command.Arg(0);
        }
        else if (name == "HideCharacter")
        {
            character(command.Arg(0));
            // Looks through all four places, so a character shown zoomed is hidden by the same
            // command; only the first place found is cleared.
            std::string* shown = std::find(std::begin(slots), std::end(slots), command.Arg(0));
            if (shown == std::end(slots))
                fault("hides " + command.Arg(0) + ", who is not on screen");
            else
                shown->clear();
        }
        else if (name == "PushText" || name == "PushUnblockingText" || name == "Wait")
        {
            // PushText and Wait hold the scene until the player clicks; PushUnblockingText lets it
            // run on.
            const bool blocking = name != "PushUnblockingText";
            if (name != "Wait")
            {
                character(command.Arg(0));
                if (std::find(std::begin(slots), std::end(slots), command.Arg(0)) == std::end(slots))
                    fault(command.Arg(0) + " speaks without being on screen");
                text(command.Arg(1));
                // Counts bytes, not letters, so a character stored in several bytes weighs more
                // than one. A text of 140 passes and one of 141 fails; a missing row reads as
                // empty and is reported only by the rule above.
                if (ContentLint::EnglishText(command.Arg(1)).size() > kLongestLine)
                    fault(command.Arg(1) + " is longer than the balloon holds");
                ++lines;
            }
            // The player cannot be asked to click while the screen is covered, so only unblocking
            // text may run behind a blackout or caption.
            if (blocking && (blackout || caption))
                fault("waits for a click behind a blackout or caption");
            // The current line is already counted: one unblocking line may be spoken in the dark,
            // and the second one is the fault. Dialogues that raise a blackout of their own are
            // not held to this.
            if (blackout && kOpenUnderBlackout.count(key) != 0 && lines > 1)
                fault("does not lift the blackout it opens under before its second line");
            // A Wait after an unblocking line makes the ending sound, since it is the last of
            // these three commands that decides.
            lastLineBlocks = blocking;
            if (blocking)
                merchantOpen = false;
        }
        else if (name == "ShowBlackout" || name == "HideBlackout" || name == "ShowCaption" || name == "HideCaption")
        {
            const bool show = name.rfind("Show", 0) == 0;
            // A reference, so one branch serves both holds while each keeps its own state.
            bool& state = name.find("Blackout") != std::string::npos ? blackout : caption;
            // A hide without a show, or a second show, takes a hold that no animation releases.
            if (state == show)
                fault(name + (show ? " while one already stands" : " with nothing shown"));
            // Follows the command even after a fault, so the rest of the scene is judged from what
            // the script last asked for.
            state = show;
            if (name == "ShowCaption")
                text(command.Arg(0));
        }
        else if (name == "ShowDarkScreen" || name == "HideDarkScreen")
            darkScreen = name == "ShowDarkScreen";
        else if (name == "SuppressDialoguePrompts" || name == "RestoreDialoguePrompts")
            suppressed = name == "SuppressDialoguePrompts";
        else if (name == "ShowCharacterDeath" || name == "ShowKillButton")
        {
            character(command.Arg(0));
            if (name == "ShowKillButton")
                fault("shows a kill button; the fights have their own");
        }
        else if (name == "ShowBubble" || name == "ShowStory")
            text(command.Arg(0));
        else if (name == "ShowBubbleAtCharacter")
        {
            text(command.Arg(0));
            character(command.Arg(1));
        }
        else if (name == "ShowItem" || name == "ShowCustomItem")
        {
            if (!Known(LuaData::_items, command.Arg(0)))
                fault("unknown item " + command.Arg(0));
            if (name == "ShowCustomItem")
                text(command.Arg(1));
            // The flag is the second argument of ShowItem but the third of ShowCustomItem, whose
            // second is a text key.
            flag(command, name == "ShowItem" ? 1 : 2);
        }
        else if (name == "ShowQuest")
        {
            if (!Known(LuaData::_quests, command.Arg(0)))
                fault("unknown quest " + command.Arg(0));
            flag(command, 1);
        }
        else if (name == "ShowMerchant")
        {
            if (!Known(LuaData::_merchants, command.Arg(0)))
                fault("unknown merchant " + command.Arg(0));
            // Stays set until a later PushText or Wait, which gives the trade a point to end at;
            // an unblocking line does not clear it.
            merchantOpen = true;
        }
        else if (name == "ChangeLocation")
        {
            // A scene may move to a location or to a place, so either registry will do.
            if (!Known(LuaData::_locations, command.Arg(0)) && !Known(LuaData::_places, command.Arg(0)))
                fault("unknown location " + command.Arg(0));
        }
        else if (name == "PlayMusic" || name == "CrossFadeMusic")
        {
            audio(command.Arg(0));
            flag(command, 1);
        }
        else if (name == "SetMusicOverride" || name == "PlaySoundEffect")
            audio(command.Arg(0));
        else if (name == "Pause")
        {
            paused = true;
            if (kResumedByStory.count(key) == 0)
                fault("pauses, and the story never resumes it");
        }
        else if (name == "ShowCredits" && kShowsCredits.count(key) == 0)
            fault("shows the credits outside the ending");
    }
    // Only spoken lines count here; a scene made of Wait alone still says nothing.
    if (lines == 0)
        fault("says nothing");
    else if (!lastLineBlocks)
        fault("ends without waiting for the last line to be read");
    if (merchantOpen)
        fault("ends while its merchant's screen may still be open");
    if (paused && lines == 0)
        fault("pauses with nothing after it");
    // Unequal means a fault in one of two directions, and the state picks the message: standing
    // but not listed is left behind, listed but not standing is missing.
    if (blackout != (kEndUnderBlackout.count(key) != 0))
        fault(blackout ? "leaves a blackout standing" : "does not leave the blackout the story lifts");
    if (caption)
        fault("leaves a caption standing");
    if (darkScreen != (kEndUnderDarkScreen.count(key) != 0))
        fault(darkScreen ? "leaves the dark screen standing" : "does not leave the dark screen its fight lifts");
    if (suppressed)
        fault("leaves the speech prompts hidden");
    std::string joined;
    for (const std::string& text : faults)
        joined += (joined.empty() ? "" : "; ") + text;
    return joined;
}

// Compares the name and all the arguments, so an entry must give the complete call: ShowItem with
// "Aeternus" and "#true" is not met by the same item with "#false". Where in the scene the command
// comes does not matter.
bool Contains(const Record& record, const std::vector<std::string>& command)
{
    for (const SCommand& recorded : record)
    {
        std::vector<std::string> line = {recorded.name};
        line.insert(line.end(), recorded.args.begin(), recorded.args.end());
        if (line == command)
            return true;
    }
    return false;
}

// A new world is made for each test, so effects that scripts leave on the player do not reach the
// next one.
class ContentLintDialogues : public testing::Test
{
protected:
    void SetUp() override
    {
        world.Load();
        // As the game manager wires it: the player attaches effects by name.
        world.player.InitEffectsManager(&world.effectsManager);
        InstallRecorder(world.vm);
    }
    CScriptWorld world{SScriptRegistries::Compiled()};
};
} // namespace

TEST_F(ContentLintDialogues, EveryFinishedDialogueIsPlayableToItsEnd)
{
    // The recorder sets these names on a dialogue whether or not the game has them, so a command
    // missing from the real Dialogue class would go unnoticed without this check.
    for (const char* command : kCommands)
        ASSERT_EQ(LuaProbe::Eval(world.vm, std::string("type(Dialogue.") + command + ")"), "function") << command;
    // Collect passes over placeholders and hands on each key, which is also the name of the
    // dialogue's Lua table.
    const std::vector<std::string> failures = ContentLint::Collect(
        LuaData::_dialogues, [&](const std::string& key, const char*) { return Faults(key, Play(world.vm, key)); });
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

// The story hands some of its work to particular dialogues: a quest it only receives or only
// completes, the item and the pause of chapter 1's abbey, the trades it expects on screen, the
// items chapter 3 hands over in scenes, the things that change hands in chapter 4's vault and inn
// (the sphinx's tithe, Roth's stone), the things scenes use up, the credits of the ordinary ending, and
// the location music chapters 2 and 4 leave locked.
TEST_F(ContentLintDialogues, TheStoryGetsFromEachDialogueWhatItLeavesToIt)
{
    const struct
    {
        const char* dialogue;
        // The command's name followed by its arguments as the recorder writes them, booleans with
        // their mark.
        std::vector<std::string> command;
    } contract[] = {
        {"P04DrownInMead", {"ShowMerchant", "Innkeeper"}},
        {"C106MeetBascaru", {"ShowQuest", "QuestAbbey", "#false"}},
        {"C107Gryphon", {"ShowItem", "Aeternus", "#true"}},
        {"C107Gryphon", {"ShowQuest", "QuestEquip", "#false"}},
        {"C107Gryphon", {"Pause"}},
        {"C111Hazelhedge", {"ShowQuest", "QuestLocals", "#true"}},
        {"C201MeetTyrfolt", {"UnlockLocationMusic"}},
        {"C214NatureOfInsanity", {"ShowQuest", "QuestCasparos1", "#false"}},
        {"C216MeetCasparos", {"UnlockLocationMusic"}},
        {"C301Merchant", {"ShowQuest", "QuestValuables", "#true"}},
        {"C304OlumTheStranger", {"ShowQuest", "QuestScroll", "#true"}},
        {"C304OlumTheStranger", {"ShowQuest", "QuestScrollSell", "#false"}},
        {"C304OlumTheStranger", {"ShowMerchant", "MerchantOlum"}},
        {"C305WitchsDen", {"ShowQuest", "QuestTribute", "#true"}},
        {"C314BascaruTheWhitesmith", {"ShowItem", "GildedWishbone", "#true"}},
        {"C314BascaruTheWhitesmith", {"ShowQuest", "QuestWishbone", "#true"}},
        {"C318UrtanaKill", {"ShowItem", "BewitchedCrow", "#true"}},
        {"C318UrtanaKill", {"ShowItem", "EstiesBelongings", "#true"}},
        {"C406YoungPirate", {"ShowMerchant", "YoungPirate"}},
        {"C422TheVaultOfTithes", {"ShowItem", "BewitchedCrow", "#false"}},
        {"C426TheHiddenCarbuncle", {"ShowItem", "CarbuncleOfTheGoddess", "#true"}},
        {"C429FreeingCasparos", {"ShowQuest", "QuestSepulcher", "#true"}},
        // Chapter 4 locks the place's music at the tomb and at the lake and leaves these scenes to free it.
        {"C429FreeingCasparos", {"UnlockLocationMusic"}},
        {"C433HighLake", {"UnlockLocationMusic"}},
        {"C430LiftingTheCurse", {"ShowQuest", "QuestBloodcurse", "#true"}},
        // What a scene uses up leaves the pack with it: Urtana's three things, the rite's bundle, the glass
        // stone and the device that breaks with the last memory (none of them can be sold or burned before).
        {"C316IntoACrow", {"ShowItem", "AcolytesHair", "#false"}},
        {"C316IntoACrow", {"ShowItem", "GildedWishbone", "#false"}},
        {"C316IntoACrow", {"ShowItem", "AncientUrn", "#false"}},
        {"C429FreeingCasparos", {"ShowItem", "RitualTrinkets", "#false"}},
        {"C520FakeCarbuncle", {"ShowItem", "CarbuncleOfTheGoddess", "#false"}},
        {"E05VolsicsMemory4", {"ShowItem", "MemoryDevice", "#false"}},
        // Estie's things, carried from the witch's den, go back to her once she is safe.
        {"C626Asylum", {"ShowItem", "EstiesBelongings", "#false"}},
        // The ordinary ending rolls the credits, as the alternate one does.
        {"E08Ending", {"ShowCredits"}},
        {"C531CasparosChat", {"ShowQuest", "QuestCasparos4", "#true"}},
        {"C616AssemblingTheDevice", {"ShowItem", "MemoryDevice", "#true"}},
        {"C617SphinxOfBitterTruths", {"ShowQuest", "QuestEstie", "#true"}},
        {"C626Asylum", {"ShowQuest", "QuestCohorts", "#true"}},
        {"E05VolsicsMemory4", {"ShowQuest", "QuestImmortalWarrior4", "#true"}},
    };
    std::vector<std::string> failures;
    const std::vector<std::string> finished = ContentLint::FinishedKeys(LuaData::_dialogues);
    for (const auto& entry : contract)
    {
        // A dialogue not yet finished is passed over, and so is a name the registry does not hold:
        // renaming a dialogue means renaming its entries here too.
        if (std::find(finished.begin(), finished.end(), entry.dialogue) == finished.end())
            continue;
        if (!Contains(Play(world.vm, entry.dialogue), entry.command))
        {
            std::string command;
            for (const std::string& part : entry.command)
                command += (command.empty() ? "" : " ") + part;
            failures.push_back(std::string(entry.dialogue) + ": does not " + command);
        }
    }
    // Vavizovu's care is given by the meeting itself, outside the dialogue queue.
    if (std::find(finished.begin(), finished.end(), "P01MeetVavizovu") != finished.end())
    {
        // Taken away first, so that the effect found afterwards can only come from this play.
        LuaProbe::Run(world.vm, "Player:RemoveAllEffectStacks('VavizovuRestorationEffect')");
        Play(world.vm, "P01MeetVavizovu");
        if (LuaProbe::Eval(world.vm, "Player:HasEffect('VavizovuRestorationEffect')") != "true")
            failures.push_back("P01MeetVavizovu: does not give VavizovuRestorationEffect");
        // The effect is left on this time: a second play must keep the count at 1, not raise it to
        // 2.
        Play(world.vm, "P01MeetVavizovu");
        if (LuaProbe::Eval(world.vm, "Player:GetEffectStackCount('VavizovuRestorationEffect')") != "1")
            failures.push_back("P01MeetVavizovu: played twice, gives the care twice");
    }
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

// The lint's own reading, on small scenes that each hold one fault.
TEST_F(ContentLintDialogues, TheRulesCatchTheirFaults)
{
    const std::string open = "self:ShowCharacterLeft('PlayerCharacter') self:ShowCharacterRight('Innkeep') ";
    // Any row still marked as a placeholder serves (the writers replace them one by one); once none
    // is left, that case has nothing to catch.
    const std::set<std::string>& placeholders = ContentLint::PlaceholderKeys();
    const std::string placeholder = placeholders.empty() ? std::string() : *placeholders.begin();
    // A blocking line, so a case that ends with it already meets the rule about the last line.
    const std::string line = "self:PushText('Innkeep', 'OneMoreMead') ";
    const struct
    {
        const char* key;
        std::string play;
        // A part of the expected report; empty means the scene must have no fault at all.
        std::string fault;
    } cases[] = {
        {"LintSound", open + line, ""},
        {"LintUnseen", "self:ShowCharacterLeft('PlayerCharacter') " + line, "Innkeep speaks without being on screen"},
        {"LintStranger", open + "self:ShowCharacterRight('Innkeeper') " + line, "unknown character Innkeeper"},
        {"LintKey", open + "self:PushText('Innkeep', 'NoSuchKey') ", "no English row for NoSuchKey"},
        {"LintPlaceholder", open + line + "self:ShowBubble('" + placeholder + "') " + line,
         "placeholder row for " + placeholder},
        {"LintItem", open + "self:ShowItem('Aeternuss', true) " + line, "unknown item Aeternuss"},
        {"LintFlag", open + "self:ShowQuest('QuestBrawl', 'true') " + line, "ShowQuest needs true or false, not true"},
        {"LintTrade", open + line + "self:ShowMerchant('Innkeeper') self:PushUnblockingText('Innkeep', 'OneMoreMead') "
                                     "self:Wait()",
         ""},
        {"LintTradeOutlived", open + line + "self:ShowMerchant('Innkeeper')", "ends while its merchant's screen"},
        {"LintPause", open + "self:Pause() " + line, "pauses, and the story never resumes it"},
        {"LintLift", open + "self:HideBlackout() " + line, "HideBlackout with nothing shown"},
        {"LintDark", open + "self:ShowBlackout() " + line + "self:HideBlackout() " + line,
         "waits for a click behind a blackout or caption"},
        {"LintNight", open + line + "self:ShowBlackout()", "leaves a blackout standing"},
        {"LintTrailing", open + "self:PushUnblockingText('Innkeep', 'OneMoreMead')",
         "ends without waiting for the last line to be read"},
        {"LintMusic", open + "self:PlayMusic('InnThemeShrot.ogg', true) " + line,
         "unknown sound or music InnThemeShrot.ogg"},
        {"LintLong", open + "self:PushText('Innkeep', 'TUTORIAL_INTRODUCTION_1') ",
         "TUTORIAL_INTRODUCTION_1 is longer than the balloon holds"},
        {"LintBroken", open + line + "self:PushText(nil .. 'x', 'y')", "Lua error in Play"},
    };
    for (const auto& c : cases)
    {
        if (c.key == std::string("LintPlaceholder") && placeholder.empty())
            continue;
        // Makes a global dialogue table of the case's name in the running VM, just as Play expects
        // to find it.
        LuaProbe::Run(world.vm, std::string(c.key) + " = Dialogue:New({ }) function " + c.key + ":Play() " + c.play +
                                    " end");
        const std::string faults = Faults(c.key, Play(world.vm, c.key));
        // A sound scene must give an empty report, while a faulty one may report other faults
        // beside the expected one.
        if (c.fault.empty())
            EXPECT_EQ(faults, "") << c.key;
        else
            EXPECT_NE(faults.find(c.fault), std::string::npos) << c.key << ": " << faults;
    }
    // The scenes the story opens under a blackout, or follows by lifting one, are held to that.
    EXPECT_EQ(Faults("C101Brawl", Play(world.vm, "LintSound")),
              "waits for a click behind a blackout or caption; leaves a blackout standing");
    // Both unblocking lines come before HideBlackout, so the count reaches 2 in the dark. The
    // closing PushText comes after the lift, which leaves that one fault alone in the report.
    LuaProbe::Run(world.vm, "LintLate = Dialogue:New({ }) function LintLate:Play() " + open +
                                "self:PushUnblockingText('Innkeep', 'OneMoreMead') " +
                                "self:PushUnblockingText('Innkeep', 'OneMoreMead') self:HideBlackout() " + line + " end");
    EXPECT_EQ(Faults("C102MeetEstie", Play(world.vm, "LintLate")),
              "does not lift the blackout it opens under before its second line");
    // The key given to Faults picks the rules and the record comes from another scene, so
    // LintSound, faultless under its own name, fails here for ending with the screen lit.
    EXPECT_EQ(Faults("C111Hazelhedge", Play(world.vm, "LintSound")), "does not leave the blackout the story lifts");
}
