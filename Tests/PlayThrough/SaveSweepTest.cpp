// Every byte of a real save damaged, one at a time: the bot plays into chapter 5 and keeps the
// game's two saves; then each of them, with a bit flipped or a byte changed at positions spread
// over the whole file and cut at the end of every chunk, is put in the save's place and the game
// started. Each start must refuse the file (setting it aside, which is what tells the player) or
// take a tree equal to the undamaged one but for a single value of the same kind, which the game
// then plays as a legal value. Anything else is a loss the player is never told of.
// Each element renamed and each value of another kind is refused: what the check holds is what
// the loads read.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Game/GameManager.h"
#include "Game/Plot/Plot.h"
#include "SaveData/SaveDataFile.h"
#include "SaveData/SaveDataManager.h"
#include "Support/PlayBot.h"
#include "Support/Sanitized.h"

namespace
{

namespace fs = std::filesystem;

// Positions damaged in each file, spread evenly from its first byte to its last.
const int SweptPositions = 2000;
// The bytes put in place of another, taken in turn: the file's own structure, a blank, a NUL, a
// digit, a letter, a sign.
const char ReplacementBytes[] = {' ', ',', '=', '{', '}', '"', '\0', '\n', '7', 'x', '-', 'T'};

fs::path SweepFolder()
{
    return fs::current_path() / "SaveSweepTest";
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Decipher(std::string bytes)
{
    CSaveDataFile::DecryptBuffer(&bytes[0], bytes.size());
    return bytes;
}

std::string Encipher(std::string text)
{
    CSaveDataFile::EncryptBuffer(&text[0], text.size());
    return text;
}

CSaveData ReadTree(std::string text)
{
    CSaveData tree;
    CSaveDataFile::ReadText(&text[0], text.size(), tree);
    return tree;
}

// The chapter a save's story stands at, -1 when it holds none.
int SavedChapter(const CSaveData& tree)
{
    const ISaveDataElement* plot = tree.FindElement("Plot");
    int chapter = -1;
    int step = -1;
    if (plot != nullptr && plot->GetType() == SAVE_DATA_TYPE_CHUNK)
        CPlot::ReadPosition(static_cast<const CSaveDataElement<CSaveData*>*>(plot)->GetValue(), chapter, step);
    return chapter;
}

bool SameValue(const ISaveDataElement* a, const ISaveDataElement* b)
{
    switch (a->GetType())
    {
    case SAVE_DATA_TYPE_BOOL:
        return static_cast<const CSaveDataElement<bool>*>(a)->GetValue() ==
               static_cast<const CSaveDataElement<bool>*>(b)->GetValue();
    case SAVE_DATA_TYPE_INT:
        return static_cast<const CSaveDataElement<int>*>(a)->GetValue() ==
               static_cast<const CSaveDataElement<int>*>(b)->GetValue();
    case SAVE_DATA_TYPE_STRING:
        return static_cast<const CSaveDataElement<std::string>*>(a)->GetValue() ==
               static_cast<const CSaveDataElement<std::string>*>(b)->GetValue();
    default:
        return true;
    }
}

// How `taken` differs from `good`: the number of values changed in place (same name, same kind),
// or -1 when an element is missing, added, renamed or of another kind; `where` names the first
// difference.
int ChangedValues(const CSaveData& good, const CSaveData& taken, const std::string& path, std::string& where)
{
    const ISaveDataElement* a = good.GetNextElement(nullptr);
    const ISaveDataElement* b = taken.GetNextElement(nullptr);
    int changed = 0;
    for (; a != nullptr && b != nullptr; a = a->GetNext(), b = b->GetNext())
    {
        const std::string here = path + a->GetName();
        if (a->GetName() != b->GetName() || a->GetType() != b->GetType())
        {
            where = here + " became " + b->GetName();
            return -1;
        }
        if (a->GetType() == SAVE_DATA_TYPE_CHUNK)
        {
            const int inner = ChangedValues(*static_cast<const CSaveDataElement<CSaveData*>*>(a)->GetValue(),
                                            *static_cast<const CSaveDataElement<CSaveData*>*>(b)->GetValue(),
                                            here + "/", where);
            if (inner < 0)
                return -1;
            changed += inner;
        }
        else if (!SameValue(a, b))
        {
            if (changed == 0 && where.empty())
                where = here;
            ++changed;
        }
    }
    if (a != nullptr || b != nullptr)
    {
        where = path + (a != nullptr ? a->GetName() + " is gone" : b->GetName() + " is new");
        return -1;
    }
    return changed;
}

struct SSweepTable
{
    int refused = 0;
    int harmless = 0;
    int legalValue = 0;
    int silentLoss = 0;
    // The first of the losses, and how many fell in each part of the save.
    std::string losses;
    std::map<std::string, int> lossesByPart;

    std::string Print(const std::string& title) const
    {
        char line[256];
        std::snprintf(line, sizeof(line), "%s: %d starts: %d refused and told, %d harmless, %d one legal value changed, "
                                          "%d silent losses\n",
                      title.c_str(), refused + harmless + legalValue + silentLoss, refused, harmless, legalValue,
                      silentLoss);
        std::string text = line;
        for (const auto& part : lossesByPart)
            text += "  lost in " + part.first + ": " + std::to_string(part.second) + "\n";
        return text;
    }
};

// Starts the game with `text` as the save `name`, alone in the writable folder: whether start-up
// refused it (setting it aside, and telling so), and what the reader made of it in `taken`.
bool StartOver(CGameHarness& harness, const std::string& name, const std::string& text, CSaveData& taken)
{
    const fs::path folder = harness.GetWritableFolder();
    for (const auto& entry : fs::directory_iterator(folder))
    {
        const std::string file = entry.path().filename().string();
        if (file.rfind("Progress", 0) == 0 || file.rfind("LastChapter", 0) == 0)
            fs::remove_all(entry.path());
    }
    const fs::path save = folder / (name + ".sav");
    WriteFile(save, Encipher(text));
    CSaveDataManager::GetInstance()->Read(name, taken);
    harness.GetGameManager()->Start();
    return !fs::exists(save) && fs::exists(folder / (name + ".unreadable-1.bak"));
}

// The first match of `pattern` replaced by its first group, when it has one, and `value`; the
// text unchanged when there is none, which the table then shows.
std::string Edit(const std::string& text, const std::string& pattern, const std::string& value)
{
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern)))
        return text;
    return match.prefix().str() + (match.size() > 1 ? match[1].str() : std::string()) + value + match.suffix().str();
}

// One more element at the top of the chunk that `head` opens ("AvailableFreeSkills = \n  {\n").
std::string Insert(const std::string& text, const std::string& head, const std::string& element)
{
    const std::size_t at = text.find(head);
    if (at == std::string::npos)
        return text;
    const std::size_t inside = at + head.size();
    const bool empty = text[inside] == '\n';
    return text.substr(0, inside) + element + (empty ? "" : ",\n") + text.substr(inside);
}

// The damages a player or a tool could make by hand, each of which no game writes: every one
// is refused and told. Each line says why, as start-up prints it, or that it was taken.
std::string HandMadeKinds(CGameHarness& harness, const std::string& name, const std::string& text, int& taken)
{
    std::smatch worn;
    std::regex_search(text, worn, std::regex("\n  weapon = \"([^\"]+)\""));
    const std::string weapon = worn.size() > 1 ? worn[1].str() : std::string("?");
    const struct
    {
        const char* what;
        std::string text;
    } kinds[] = {
        {"coins 5x2", Edit(text, "\n  Currency = -?\\d+", "\n  Currency = 5x2")},
        {"coins 99999999999", Edit(text, "\n  Currency = -?\\d+", "\n  Currency = 99999999999")},
        {"coins true", Edit(text, "\n  Currency = -?\\d+", "\n  Currency = true")},
        {"coins -5", Edit(text, "\n  Currency = -?\\d+", "\n  Currency = -5")},
        {"a pack count of 2147483648", Edit(text, "(misc = \n  \\{\n    \\w+ = )\\d+", "2147483648")},
        {"a pack count of -1", Edit(text, "(misc = \n  \\{\n    \\w+ = )\\d+", "-1")},
        {"a pack count of 0", Edit(text, "(misc = \n  \\{\n    \\w+ = )\\d+", "0")},
        {"a pack count of 2147483647", Edit(text, "(misc = \n  \\{\n    \\w+ = )\\d+", "2147483647")},
        {"a skill count of -3", Edit(text, "(AvailableCombatSkills = \n  \\{\n    \\w+ = )\\d+", "-3")},
        {"a skill slot renamed 99", Edit(text, "(\n  CombatSkills = \n  \\{\n    )\\d+ = ", "99 = ")},
        {"Chainmail as the weapon", Edit(text, "\n  weapon = \"[^\"]*\"", "\n  weapon = \"Chainmail\"")},
        {"ring 999", Edit(text, "\n  CurrentRing = -?\\d+", "\n  CurrentRing = 999")},
        {"ring -1", Edit(text, "\n  CurrentRing = -?\\d+", "\n  CurrentRing = -1")},
        {"ring 7", Edit(text, "\n  CurrentRing = -?\\d+", "\n  CurrentRing = 7")},
        {"tier 99", Edit(text, "\n  LocationsTier = -?\\d+", "\n  LocationsTier = 99")},
        {"an unknown skill in the collection", Insert(text, "AvailableCombatSkills = \n  {\n", "    NoSuchSkill = 1")},
        {"an unknown passive skill learned", Insert(text, "AvailablePassiveSkills = \n  {\n", "    NoSuchSkill = 1")},
        {"an unknown free skill learned", Insert(text, "AvailableFreeSkills = \n  {\n", "    NoSuchSkill = 1")},
        {"an unknown skill in a passive slot",
         Edit(text, "(\n  PassiveSkills = \n  \\{\n    0 = )\"[^\"]*\"", "\"NoSuchSkill\"")},
        {"an unknown skill in a free slot", Edit(text, "(\n  FreeSkills = \n  \\{\n    0 = )\"[^\"]*\"", "\"NoSuchSkill\"")},
        {"an unknown place next", Edit(text, "(\n  Locations = \n  \\{\n    0 = )\"[^\"]*\"", "\"NoSuchPlace\"")},
        {"an unknown place blocked", Insert(text, "BlockedLocations = \n    {\n", "      0 = \"NoSuchPlace\"")},
        {"an unknown track as the music", Edit(text, "\n  MusicOverride = \"[^\"]*\"", "\n  MusicOverride = \"NoSuchTrack.ogg\"")},
        {"1 MB of text as the music",
         Edit(text, "\n  MusicOverride = \"[^\"]*\"", "\n  MusicOverride = \"" + std::string(1 << 20, 'x') + "\"")},
        {"a worn weapon not in the pack",
         Edit(Edit(text, "\n    " + weapon + " = \\d+,", ""), ",\n    " + weapon + " = \\d+\n", "\n")},
    };
    std::string lines;
    for (const auto& kind : kinds)
    {
        CSaveData tree;
        const bool refused = kind.text != text && StartOver(harness, name, kind.text, tree);
        std::string fault;
        CSaveDataManager::GetInstance()->Read(name, tree, &fault);
        lines += std::string("  ") + kind.what + ": ";
        if (refused)
        {
            // Read again from where it was kept, for the reason start-up gave.
            const fs::path kept = fs::path(harness.GetWritableFolder()) / (name + ".unreadable-1.bak");
            fs::copy_file(kept, fs::path(harness.GetWritableFolder()) / (name + ".sav"),
                          fs::copy_options::overwrite_existing);
            CSaveDataManager::GetInstance()->Read(name, tree, &fault);
            if (fault.empty())
                fault = harness.GetGameManager()->FindSaveFault(tree);
            lines += "refused (" + fault + ")\n";
        }
        else
        {
            ++taken;
            lines += kind.text == text ? "not made: the save has no such element\n" : "TAKEN\n";
        }
    }
    return lines;
}

// Every element of the save in turn renamed, and every value given another kind: each is refused,
// since every element is a field some load reads, of one kind and held to its rule, or a name of a
// list its load resolves. A field a load comes to read is so held with nothing else to edit; one
// a second reader checks apart is what this finds. Each element taken is a line.
std::string EveryElementDamaged(CGameHarness& harness, const std::string& name, const std::string& text, int& taken)
{
    std::string lines;
    int starts = 0;
    for (std::size_t at = 0; at < text.size();)
    {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string line = text.substr(at, end - at);
        const std::size_t equals = line.find(" = ");
        if (equals != std::string::npos)
        {
            const std::size_t nameAt = line.find_first_not_of(' ');
            const std::string value = line.substr(equals + 3);
            std::vector<std::pair<std::string, std::string>> damages = {
                {"renamed", text.substr(0, at + nameAt) + "Q" + text.substr(at + nameAt)}};
            // A chunk's value stands on the lines below.
            if (!value.empty())
                damages.emplace_back("of another kind", text.substr(0, at + equals + 3) +
                                                            (value[0] == '"' ? "0" : "\"0\"") +
                                                            (value.back() == ',' ? "," : "") + text.substr(end));
            for (const auto& damage : damages)
            {
                CSaveData tree;
                ++starts;
                if (StartOver(harness, name, damage.second, tree))
                    continue;
                ++taken;
                lines += "  " + CSaveDataFile::Quote(line.substr(nameAt)) + " " + damage.first + ": TAKEN\n";
            }
        }
        at = end + 1;
    }
    return lines.empty() ? "  all " + std::to_string(starts) + " refused\n" : lines;
}

// Starts the game over each damaged form of the save `name` (whose undamaged plain text is
// `text`), alone in the writable folder, and sorts what start-up did with it.
SSweepTable Sweep(CGameHarness& harness, const std::string& name, const std::string& text)
{
    const CSaveData good = ReadTree(text);
    SSweepTable table;
    const auto start = [&](const std::string& damaged, const std::string& what) {
        CSaveData taken;
        if (StartOver(harness, name, damaged, taken))
        {
            ++table.refused;
            return;
        }
        std::string where;
        const int changed = ChangedValues(good, taken, "", where);
        if (changed == 0)
            ++table.harmless;
        else if (changed == 1)
            ++table.legalValue;
        else
        {
            if (table.silentLoss < 40)
                table.losses += "  " + what + ": " + CSaveDataFile::Quote(where.empty() ? "several values changed" : where) + "\n";
            ++table.silentLoss;
            ++table.lossesByPart[where.substr(0, where.find_first_of("/ "))];
        }
    };
    for (int k = 0; k < SweptPositions; ++k)
    {
        const std::size_t at = static_cast<std::size_t>(k) * (text.size() - 1) / (SweptPositions - 1);
        // What the damaged byte stood in, for the examples.
        const std::size_t line = text.rfind('\n', at);
        const std::size_t from = line == std::string::npos ? 0 : line + 1;
        std::string context = text.substr(from, text.find('\n', at) - from);
        context.erase(0, context.find_first_not_of(' '));
        std::string flipped = text;
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << (k % 8)));
        start(flipped,
              "bit " + std::to_string(k % 8) + " of byte " + std::to_string(at) + " in " + CSaveDataFile::Quote(context));
        std::string changed = text;
        char byte = ReplacementBytes[k % sizeof(ReplacementBytes)];
        if (byte == changed[at])
            byte = ReplacementBytes[(k + 1) % sizeof(ReplacementBytes)];
        changed[at] = byte;
        start(changed, "byte " + std::to_string(at) + " as " + std::to_string(static_cast<unsigned char>(byte)) +
                           " in " + CSaveDataFile::Quote(context));
    }
    for (std::size_t at = text.find('}'); at != std::string::npos; at = text.find('}', at + 1))
    {
        if (at + 1 < text.size())
            start(text.substr(0, at + 1), "cut after byte " + std::to_string(at));
    }
    // The undamaged save is taken as it is.
    const int refusedBefore = table.refused;
    start(text, "undamaged");
    EXPECT_EQ(table.refused, refusedBefore) << "the undamaged " << name << " is refused";
    return table;
}

class SaveSweepTest : public ::testing::TestWithParam<std::tuple<const char*, bool>>
{
};

TEST_P(SaveSweepTest, EveryDamagedByteOfARealSaveIsRefusedOrHarmless)
{
#ifdef GALDMERE_SANITIZED
    GTEST_SKIP() << "a road into chapter 5 and thousands of starts are too slow under the sanitizers";
#endif
    const std::string name = std::get<0>(GetParam());
    const bool polish = std::get<1>(GetParam());
    const fs::path keep = SweepFolder() / (name + (polish ? "-pl" : "-en"));
    fs::remove_all(keep);
    fs::create_directories(keep);

    // The saves of a road as the game writes them, the last of each kept as the bot stops in chapter 5.
    SBotOptions options;
    options.untilChapter = 5;
    options.untilStep = 2;
    options.inspectScreens = false;
    if (polish)
        options.settings = "Language = \"POL\"";
    const SBotResult road = CPlayBot::PlayInChild(options, [keep, name](CPlayBot& bot) {
        CGameHarness* harness = &bot.GetHarness();
        auto seen = std::make_shared<fs::file_time_type>();
        bot.SetFrameHook([harness, keep, name, seen]() {
            const fs::path save = fs::path(harness->GetWritableFolder()) / (name + ".sav");
            std::error_code error;
            const fs::file_time_type time = fs::last_write_time(save, error);
            if (error || time == *seen)
                return;
            *seen = time;
            fs::copy_file(save, keep / "good.sav", fs::copy_options::overwrite_existing, error);
        });
    });
    ASSERT_TRUE(road.Succeeded("")) << road.Summary();
    const std::string text = Decipher(ReadFile(keep / "good.sav"));
    ASSERT_GE(SavedChapter(ReadTree(text)), 5) << name << " of the road is not of chapter 5:\n" << text.substr(0, 400);

    // The sweep runs in a game of its own, which starts over each damaged file in turn.
    SBotOptions sweepOptions = options;
    sweepOptions.untilChapter = 0;
    sweepOptions.untilStep = 0;
    const SBotResult sweep = CPlayBot::PlayInChild(sweepOptions, [keep, name, text, polish](CPlayBot& bot) {
        const SSweepTable table = Sweep(bot.GetHarness(), name, text);
        int taken = 0;
        const std::string kinds = HandMadeKinds(bot.GetHarness(), name, text, taken);
        const std::string elements = EveryElementDamaged(bot.GetHarness(), name, text, taken);
        WriteFile(keep / "table.txt", table.Print(name + (polish ? " in Polish" : " in English")) + table.losses +
                                          "Made by hand:\n" + kinds + "Each element renamed or of another kind:\n" +
                                          elements);
        WriteFile(keep / "losses.count", std::to_string(table.silentLoss + taken));
    });
    const std::string table = ReadFile(keep / "table.txt");
    std::printf("%s", table.c_str());
    ASSERT_FALSE(table.empty()) << "the sweep ended without its table: " << sweep.Summary();
    EXPECT_EQ(ReadFile(keep / "losses.count"), "0") << table;
}

// Each in a suite of its own, so that the test command runs them side by side.
INSTANTIATE_TEST_SUITE_P(ProgressEnglish, SaveSweepTest, ::testing::Values(std::make_tuple("Progress", false)));
INSTANTIATE_TEST_SUITE_P(LastChapterEnglish, SaveSweepTest, ::testing::Values(std::make_tuple("LastChapter", false)));
INSTANTIATE_TEST_SUITE_P(ProgressPolish, SaveSweepTest, ::testing::Values(std::make_tuple("Progress", true)));

} // namespace
