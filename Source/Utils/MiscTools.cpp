/*
 * Implements free helpers for track entries, paths, roman numerals, random integers and enemy
 * skill sounds. One numeral table serves both directions of the conversion and the skill rank
 * names, so its length sets their common upper limit. The random generator is shared state that
 * each draw advances without a lock. It and the sound map are built during static initialisation,
 * so code that runs before main in another source file cannot rely on them.
 */
#include "Utils/MiscTools.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace StringParser
{
namespace
{
// A two-character time piece, read like atoi: blanks and a sign allowed, stops at a non-digit.
int ReadTimePiece(const std::string& field, std::size_t position)
{
    // The caller's length tests keep the position inside the field. A piece without digits reads
    // as 0.
    return std::atoi(field.substr(position, 2).c_str());
}
} // namespace

// Both outputs are written only after the brackets and colons have been checked. "[01:30]rain.ogg"
// gives 1 * 60 + 30 = 90 seconds and "rain.ogg"; "[01:02:03]rain.ogg" gives 3600 + 120 + 3 = 3723.
void ParseOffsetTrack(const std::string& entry, std::string& fileName, uint32_t& offsetSeconds)
{
    const std::size_t close = entry.find(']');
    // An opening bracket at index 0 puts the closing one at 1 or later, so close - 1 below cannot
    // wrap.
    if (close == std::string::npos || entry[0] != '[')
    {
        return;
    }
    const std::string field = entry.substr(1, close - 1);
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (field.size() == 5 && field[2] == ':')
    {
        minutes = ReadTimePiece(field, 0);
        seconds = ReadTimePiece(field, 3);
    }
    else if (field.size() == 8 && field[2] == ':' && field[5] == ':')
    {
        hours = ReadTimePiece(field, 0);
        minutes = ReadTimePiece(field, 3);
        seconds = ReadTimePiece(field, 6);
    }
    else
    {
        return;
    }
    // Signed pieces wrap like the unsigned arithmetic the entries were written for.
    offsetSeconds = static_cast<uint32_t>(hours) * 3600u + static_cast<uint32_t>(minutes) * 60u +
                    static_cast<uint32_t>(seconds);
    fileName = entry.substr(close + 1);
}
} // namespace StringParser

std::string GetExtension(const std::string& text)
{
    const std::size_t dot = text.rfind('.');
    return dot == std::string::npos ? std::string() : text.substr(dot);
}

// For "a/b/" the end moves back to 3, the slash before it is at 1, and the two characters'
// positions 2 to 3 leave "b".
std::string GetLastDir(const std::string& path)
{
    std::size_t end = path.size();
    if (end > 0 && path[end - 1] == '/')
    {
        --end;
    }
    // Empty, "/" alone, or a path ending in "//": there is no last folder name.
    if (end == 0 || path[end - 1] == '/')
    {
        return std::string();
    }
    const std::size_t slash = path.rfind('/', end - 1);
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(start, end - start);
}

std::string MoveDirUp(const std::string& path)
{
    // Besides having no parent to cut to, "/" would leave an end of 0 below, and end - 1 would
    // wrap.
    if (path.size() <= 1)
    {
        return path;
    }
    const bool trailingSlash = path.back() == '/';
    const std::size_t end = trailingSlash ? path.size() - 1 : path.size();
    const std::size_t slash = path.rfind('/', end - 1);
    if (slash == std::string::npos)
    {
        // A relative single component: its parent is the current folder, the empty path.
        return std::string();
    }
    // The cut keeps the slash, so "a/b/" becomes "a/"; for "a/b" it is then dropped, which leaves
    // "a".
    std::string parent = path.substr(0, slash + 1);
    if (!trailingSlash)
    {
        parent.pop_back();
    }
    return parent;
}

namespace
{
const char* const RomanNumerals[] = {"I",   "II",  "III",  "IV",  "V",  "VI",  "VII", "VIII",
                                     "IX",  "X",   "XI",   "XII", "XIII", "XIV", "XV"};
const unsigned int RomanNumeralCount = sizeof(RomanNumerals) / sizeof(RomanNumerals[0]);
} // namespace

const char* ToRoman(unsigned int number)
{
    return number >= 1 && number <= RomanNumeralCount ? RomanNumerals[number - 1] : "";
}

// Compares whole texts with the table instead of adding up letters, so lower case or a form such
// as "IIII" gives 0.
unsigned int FromRoman(const std::string& text)
{
    for (unsigned int index = 0; index < RomanNumeralCount; ++index)
    {
        if (text == RomanNumerals[index])
        {
            return index + 1;
        }
    }
    return 0;
}

std::string GetSkillRankName(const std::string& name, int level)
{
    // The signed comparison comes before the cast to unsigned, so a negative level returns the
    // plain name. "Bite" at level 3 becomes "Bite(III)".
    if (level < 2 || level > static_cast<int>(RomanNumeralCount))
    {
        return name;
    }
    return name + "(" + ToRoman(static_cast<unsigned int>(level)) + ")";
}

namespace RandomGenerator
{
namespace
{
// The cast keeps the low 32 bits of the nanosecond count, the part that changes fastest, so starts
// close together still tend to get different seeds.
uint32_t ClockSeed()
{
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch());
    return static_cast<uint32_t>(ticks.count());
}
} // namespace

std::mt19937 generator(ClockSeed());

int GenerateIntegerFromInterval(int lower, int upper)
{
    const uint64_t generatorRange = 0xFFFFFFFFull;
    // Widening before the subtraction avoids int overflow: the full int interval gives 4294967295,
    // which goes to the branch after the if.
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(upper) - lower);
    if (range < generatorRange)
    {
        // Reject the top draws that would make the buckets uneven.
        const uint64_t buckets = range + 1;
        // Each result owns a run of this many consecutive draws. For 1 to 6 there are 6 buckets of
        // 715827882 draws, so the limit is 4294967292 and the four draws from there up are
        // repeated; a draw of 715827882 gives 1 + 1 = 2.
        const uint64_t scaling = generatorRange / buckets;
        const uint64_t limit = buckets * scaling;
        uint64_t draw = 0;
        do
        {
            draw = generator();
        } while (draw >= limit);
        return static_cast<int>(static_cast<int64_t>(lower) + static_cast<int64_t>(draw / scaling));
    }
    // The whole 32-bit range: every draw maps to one value.
    return static_cast<int>(static_cast<uint32_t>(lower) + static_cast<uint32_t>(generator()));
}
} // namespace RandomGenerator

float GetFractionalValue(int percent)
{
    const float fraction = static_cast<float>(percent) / 100.0f;
    // Rounds in hundredths, with halves going away from zero; 37 gives 0.37 as nearly as a float
    // holds it.
    return std::round(fraction * 100.0f) / 100.0f;
}

namespace CustomData
{
namespace
{
// The list does not own its names: it views an array that lives as long as the local table below,
// so a group must not outlive that table.
struct SSkillSoundGroup
{
    const char* sound;
    std::initializer_list<const char*> skills;
};

// Grouped by sound file, as the sound designers keep the list.
std::map<std::string, std::string> BuildEnemySkillSounds()
{
    const SSkillSoundGroup groups[] = {
        {"Hex1.ogg",
         {"AboriginalHex", "AbsorbPower", "AidOfShadows", "AuraOfRot", "Bedevilment", "Beglamour",
          "ConsumeMatter", "Darkblast", "DarkBlessing", "DeathRay", "DevouringBolt", "DragoneyeGlare",
          "Gloom", "GryphonsGaze", "IneptHex", "KillingGaze", "LesserBedevilment", "NumbingPoison",
          "RuinousGaze", "ShockingGaze", "Spook", "Stare", "SubdueWill", "TideOfRevulsion",
          "WyrmsGaze"}},
        {"primal_spirit.ogg",
         {"Bolster", "ChampionOfTheWild", "FuriousShout", "GutWrenchingRoar", "IronscaleChant",
          "OminousRoar", "OtherworldlyShriek", "Panic", "PrimalRage", "Reconstitute",
          "ShamanisticHealing", "Shriek", "UncannyRegeneration"}},
        {"stab_metallic1.ogg",
         {"ArmorBreak", "ArmorCrack", "CheapShot", "Hack", "JavelinThrow", "LockOut", "Puncture",
          "PuncturingSting", "ValiantStrike", "WelkinBlade"}},
        {"generic_woosh.ogg",
         {"Demolish", "DesperateClawing", "DesperateCut", "DrunkenPunch", "FeebleClawing",
          "MadFlailing", "RazorTalon", "ScythingLimb", "WingSlam"}},
        {"exploit_weakness.ogg",
         {"Ambush", "Backstab", "Brutalize", "Crush", "Gore", "SavageBlow", "Stomp", "Trample"}},
        {"bloodboil1.ogg",
         {"Bloodboil", "DesperateRegrowth", "DisgorgeVenom", "Hunger", "IntoxicatingBreath",
          "SapBlood"}},
        {"baleful_strike.ogg", {"BalefulStrike", "Darkblade", "LesserBalefulStrike", "ShreddingSpell"}},
        {"feint.ogg", {"FerociousAssault", "ImpetuousAssault", "LashOut", "ParalyzingGrasp"}},
        {"concentration.ogg", {"AbsoluteControl", "ExtrudeSpines", "UnbreakableCircle"}},
        {"furor.ogg", {"Furor", "LesserFuror", "Stun"}},
        {"Overpower1.ogg", {"BlastOff", "Detonate", "Overpower"}},
        {"soulshield.ogg", {"Conceal", "EssenceShroud", "Fade"}},
        {"Bite1.ogg", {"Bite", "VenomousBite"}},
        {"bulwark1.ogg", {"Bulwark", "Silvershield"}},
        {"chill1.ogg", {"Chill", "ConsumeWarmth"}},
        {"resplendent_blow.ogg", {"PurgeMagic", "RighteousCharge"}},
        {"Spellbomb1.ogg", {"DragonsBreath", "Spellbomb"}},
        {"thunder1.ogg", {"LightningBolt", "RoarOfTheThunderGoddess"}},
        {"thunder2.ogg", {"BreakingThunder"}},
        {"doom1.ogg", {"UnholyRetribution"}},
        {"gryphon_screech.ogg", {"GryphonShriek"}},
        {"protective_sphere.ogg", {"ProtectiveSphere"}},
        {"WyrmSnap1.ogg", {"Snap"}},
        {"", {"Bump"}},
    };
    std::map<std::string, std::string> sounds;
    for (const SSkillSoundGroup& group : groups)
    {
        for (const char* skill : group.skills)
        {
            // The map copies both texts into strings of its own. The first entry wins, so a skill
            // listed under two sounds would keep the earlier group's.
            sounds.emplace(skill, group.sound);
        }
    }
    return sounds;
}
} // namespace

const std::map<std::string, std::string> EnemySkillSounds = BuildEnemySkillSounds();
const std::string noValue;

// Uses find because a lookup must not add entries to the constant map. Both possible results are
// objects with static storage, which is why a reference can be returned. Names must match exactly,
// including letter case.
const std::string& GetSkillSoundFile(const std::string& skillName)
{
    const auto found = EnemySkillSounds.find(skillName);
    return found == EnemySkillSounds.end() ? noValue : found->second;
}
} // namespace CustomData
