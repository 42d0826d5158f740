/*
 * Turns a road table from text into a list of needs and answers lookups on it. Load reads the file
 * whole and hands it to Parse, which checks one row at a time and swaps the new list in only when
 * every row has passed. Parse refuses rows that agree in road, step, kind and merchant, and
 * FindTrade's ranking leans on that. Find and FindTrade return pointers into the list, so such a
 * pointer holds only until the next successful Parse or Load.
 */
#include "Support/BotRoad.h"

#include <fstream>
#include <map>
#include <sstream>

namespace {

// The words are matched exactly, capitals included. A new kind needs its word here and its own
// case in Parse's switch, which checks the values.
const std::map<std::string, SBotNeed::EKind> NEED_NAMES = {
    {"travel", SBotNeed::TRAVEL},      {"fight", SBotNeed::FIGHT}, {"equip", SBotNeed::EQUIP},
    {"slot-skills", SBotNeed::SLOT_SKILLS}, {"trade", SBotNeed::TRADE}, {"answer", SBotNeed::ANSWER},
};

// Empty items are dropped, so "A,,B" gives A and B, and a bare "give=" gives an empty list, which
// Parse counts as nothing to give.
std::vector<std::string> SplitList(const std::string& text)
{
    std::vector<std::string> items;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
    {
        if (!item.empty())
            items.push_back(item);
    }
    return items;
}

// "3.14" into its two numbers; false unless both are whole numbers from 0.
bool ParseStep(const std::string& text, int& chapter, int& step)
{
    // A digit must stand on each side of the first dot, so ".5" and "3." fail here; a second dot
    // fails in the loop below as a character that is no digit.
    const size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (i != dot && (text[i] < '0' || text[i] > '9'))
            return false;
    }
    // At most three digits a side, so 999.999 is the highest step and std::stoi cannot overflow
    // and throw.
    if (dot > 3 || text.size() - dot - 1 > 3)
        return false;
    chapter = std::stoi(text.substr(0, dot));
    step = std::stoi(text.substr(dot + 1));
    return true;
}

// Returns false in every case, so that Parse can report a bad row and leave in one statement; a
// null error just drops the message.
bool Fail(std::string* error, int line, const std::string& message)
{
    if (error != nullptr)
        *error = "line " + std::to_string(line) + ": " + message;
    return false;
}

} // namespace

bool CBotRoad::Parse(const std::string& text, std::string* error)
{
    // Rows gather here rather than in _needs, so a table that fails halfway leaves the one loaded
    // before untouched.
    std::vector<SBotNeed> needs;
    std::istringstream in(text);
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line)
    {
        // The comment goes before the row is split, so a row of nothing but a comment yields no
        // words and is skipped, though its line still counts in messages.
        const size_t comment = raw.find('#');
        if (comment != std::string::npos)
            raw.erase(comment);
        std::istringstream words(raw);
        std::vector<std::string> tokens;
        for (std::string token; words >> token;)
            tokens.push_back(token);
        if (tokens.empty())
            continue;
        if (tokens.size() < 3)
            return Fail(error, line, "expected ROAD CHAPTER.STEP NEED, got \"" + raw + "\"");
        SBotNeed need;
        need.line = line;
        need.road = tokens[0];
        if (need.road != "any" && need.road != "ordinary" && need.road != "alternate")
            return Fail(error, line, "unknown road \"" + need.road + "\" (any, ordinary or alternate)");
        if (!ParseStep(tokens[1], need.chapter, need.step))
            return Fail(error, line, "\"" + tokens[1] + "\" is not CHAPTER.STEP");
        const auto kind = NEED_NAMES.find(tokens[2]);
        if (kind == NEED_NAMES.end())
            return Fail(error, line, "unknown need \"" + tokens[2] + "\"");
        need.kind = kind->second;
        // The row has at least three words by now, so this range is valid and is empty when
        // nothing follows the need.
        const std::vector<std::string> values(tokens.begin() + 3, tokens.end());
        switch (need.kind)
        {
        case SBotNeed::TRAVEL:
            if (values.empty())
                return Fail(error, line, "travel needs at least one location");
            need.values = values;
            break;
        case SBotNeed::FIGHT:
        case SBotNeed::EQUIP:
            if (values.size() != 1)
                return Fail(error, line, tokens[2] + " needs exactly one value");
            need.values = values;
            break;
        case SBotNeed::ANSWER:
            if (values.size() != 1 || (values[0] != "yes" && values[0] != "no"))
                return Fail(error, line, "answer is yes or no");
            need.values = values;
            break;
        case SBotNeed::SLOT_SKILLS:
            if (!values.empty())
                return Fail(error, line, "slot-skills takes no value");
            break;
        case SBotNeed::TRADE:
            for (const std::string& value : values)
            {
                if (value.rfind("give=", 0) == 0)
                    need.give = SplitList(value.substr(5));
                else if (value.rfind("take=", 0) == 0)
                    need.take = SplitList(value.substr(5));
                else if (value.rfind("at=", 0) == 0 && value.size() > 3)
                    need.merchant = value.substr(3);
                else
                    return Fail(error, line,
                                "trade takes give=ITEM,..., take=ITEM,... and at=MERCHANT, not \"" + value + "\"");
            }
            if (need.give.empty() && need.take.empty())
                return Fail(error, line, "trade needs something to give or to take");
            break;
        }
        // The merchant is empty for every kind but trade, so for the others road, step and kind
        // alone must differ. A row of "any" and one of "ordinary" at the same step are no repeat:
        // the lookups choose between them.
        for (const SBotNeed& other : needs)
        {
            // Trades of one step may differ by their merchant.
            if (other.road == need.road && other.chapter == need.chapter && other.step == need.step &&
                other.kind == need.kind && other.merchant == need.merchant)
                return Fail(error, line, "repeats the need of line " + std::to_string(other.line));
        }
        needs.push_back(need);
    }
    _needs = std::move(needs);
    return true;
}

bool CBotRoad::Load(const std::string& fileName, std::string* error)
{
    std::ifstream file(fileName);
    if (!file)
    {
        if (error != nullptr)
            *error = "cannot read " + fileName;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!Parse(text.str(), error))
    {
        if (error != nullptr)
            *error = fileName + ", " + *error;
        return false;
    }
    return true;
}

const SBotNeed* CBotRoad::Find(const std::string& road, int chapter, int step, SBotNeed::EKind kind) const
{
    // A row of "any" is only remembered while the scan goes on, since the road's own row may stand
    // further down the table.
    const SBotNeed* general = nullptr;
    for (const SBotNeed& need : _needs)
    {
        if (need.chapter != chapter || need.step != step || need.kind != kind)
            continue;
        if (need.road == road)
            return &need;
        if (need.road == "any")
            general = &need;
    }
    return general;
}

const SBotNeed* CBotRoad::FindTrade(const std::string& road, int chapter, int step, const std::string& merchant) const
{
    // The row of the step for this merchant, else one for any merchant; the road's own before "any".
    const SBotNeed* found = nullptr;
    int foundRank = 0;
    for (const SBotNeed& need : _needs)
    {
        if (need.chapter != chapter || need.step != step || need.kind != SBotNeed::TRADE ||
            (need.road != road && need.road != "any") || (!need.merchant.empty() && need.merchant != merchant))
            continue;
        // The merchant outweighs the road: 4 for this merchant on this road, 3 for this merchant
        // on "any", 2 for any merchant on this road, 1 for any merchant on "any". Parse lets
        // through one row of each sort per step, so no two rows tie and their order in the table
        // does not matter.
        const int rank = (need.merchant.empty() ? 1 : 3) + (need.road == road ? 1 : 0);
        if (rank > foundRank)
        {
            found = &need;
            foundRank = rank;
        }
    }
    return found;
}

std::string CBotRoad::DefaultFile()
{
    return GALDMERE_BOT_ROADS;
}
