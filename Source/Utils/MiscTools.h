#pragma once

// Small stateless helpers and program-wide constants shared by every subsystem:
// enumeration texts, the ambient-track parser, path helpers, roman numerals,
// the bounded random integer, the enemy-skill sound table and the cipher key.

#include <cstdint>
#include <map>
#include <random>
#include <string>

#include "Localization/LocalizationLanguage.h"

// ---------------------------------------------------------------------------
// Enumerations. Each is one X-macro table (enumerator, text) from which both the
// enumeration and its texts are derived; the position in the table is the value.

#define GALDMERE_ITEM_TYPES(X)              \
    X(ITEM_TYPE_UNDEFINED, "undefined")     \
    X(ITEM_TYPE_WEAPON, "weapon")           \
    X(ITEM_TYPE_GARB, "garb")               \
    X(ITEM_TYPE_ACCESSORY, "accessory")     \
    X(ITEM_TYPE_VALUABLE, "valuable")       \
    X(ITEM_TYPE_MISC, "misc")               \
    X(ITEM_TYPE_USABLE, "usable")

#define GALDMERE_ITEM_SUBTYPES(X)               \
    X(ITEM_SUBTYPE_UNDEFINED, "undefined")      \
    X(ITEM_SUBTYPE_SWORD, "sword")              \
    X(ITEM_SUBTYPE_DAGGER, "dagger")            \
    X(ITEM_SUBTYPE_MACE, "mace")                \
    X(ITEM_SUBTYPE_STAFF, "staff")              \
    X(ITEM_SUBTYPE_ARMOR, "armor")              \
    X(ITEM_SUBTYPE_JACKET, "jacket")            \
    X(ITEM_SUBTYPE_ROBE, "robe")                \
    X(ITEM_SUBTYPE_POTION, "potion")            \
    X(ITEM_SUBTYPE_JEWELLERY, "jewellery")      \
    X(ITEM_SUBTYPE_OPENABLE, "openable")

#define GALDMERE_ENEMY_TYPES(X)                 \
    X(ENEMY_TYPE_GENERIC, "Generic")            \
    X(ENEMY_TYPE_HUMAN, "Human")                \
    X(ENEMY_TYPE_ELF, "Elf")                    \
    X(ENEMY_TYPE_WRAITH, "Wraith")              \
    X(ENEMY_TYPE_LICH, "Lich")                  \
    X(ENEMY_TYPE_HORROR, "Horror")              \
    X(ENEMY_TYPE_UNDEAD, "Undead")              \
    X(ENEMY_TYPE_EVIL_SPIRIT, "EvilSpirit")     \
    X(ENEMY_TYPE_DRAGON, "Dragon")              \
    X(ENEMY_TYPE_WYRM, "Wyrm")                  \
    X(ENEMY_TYPE_WITCH, "Witch")

#define GALDMERE_AWARD_TYPES(X)                     \
    X(AWARD_TYPE_UNDEFINED, "Undefined")            \
    X(AWARD_TYPE_COMBAT_SKILL, "CombatSkill")       \
    X(AWARD_TYPE_PASSIVE_SKILL, "PassiveSkill")     \
    X(AWARD_TYPE_ITEM, "Item")                      \
    X(AWARD_TYPE_CURRENCY, "Currency")

#define GALDMERE_ENUMERATOR(name, text) name,
enum EItemType { GALDMERE_ITEM_TYPES(GALDMERE_ENUMERATOR) };
enum EItemSubtype { GALDMERE_ITEM_SUBTYPES(GALDMERE_ENUMERATOR) };
enum EEnemyType { GALDMERE_ENEMY_TYPES(GALDMERE_ENUMERATOR) };
enum EAwardType { GALDMERE_AWARD_TYPES(GALDMERE_ENUMERATOR) };
#undef GALDMERE_ENUMERATOR

// The texts of one enumeration: value i has texts[i]; a value outside the table is
// written as `fallback`. Specialised below for the five enumerations.
template <typename TEnum>
struct SEnumTexts;

#define GALDMERE_ENUM_TEXT(name, text) text,
#define GALDMERE_LANGUAGE_TEXT(name, column, text) text,
#define GALDMERE_ENUM_TEXTS(TEnum, TABLE, TEXT, fallbackText)   \
    template <>                                                \
    struct SEnumTexts<TEnum>                                   \
    {                                                          \
        static constexpr const char* texts[] = {TABLE(TEXT)};  \
        static constexpr int count = sizeof(texts) / sizeof(texts[0]); \
        static constexpr const char* fallback = fallbackText;  \
    };

GALDMERE_ENUM_TEXTS(EItemType, GALDMERE_ITEM_TYPES, GALDMERE_ENUM_TEXT, "undefined")
GALDMERE_ENUM_TEXTS(EItemSubtype, GALDMERE_ITEM_SUBTYPES, GALDMERE_ENUM_TEXT, "undefined")
GALDMERE_ENUM_TEXTS(EEnemyType, GALDMERE_ENEMY_TYPES, GALDMERE_ENUM_TEXT, "Generic")
GALDMERE_ENUM_TEXTS(EAwardType, GALDMERE_AWARD_TYPES, GALDMERE_ENUM_TEXT, "Undefined")
GALDMERE_ENUM_TEXTS(CLocalizationLanguage::Language, GALDMERE_LOCALIZATION_LANGUAGES,
                    GALDMERE_LANGUAGE_TEXT, "")

#undef GALDMERE_ENUM_TEXTS
#undef GALDMERE_LANGUAGE_TEXT
#undef GALDMERE_ENUM_TEXT

namespace TypeConverter
{
// Replaces `text` with the value's text, or the enumeration's fallback text.
template <typename TEnum>
void ToString(TEnum value, std::string& text)
{
    const int index = static_cast<int>(value);
    const bool known = index >= 0 && index < SEnumTexts<TEnum>::count;
    text = known ? SEnumTexts<TEnum>::texts[index] : SEnumTexts<TEnum>::fallback;
}

// Sets the value whose text equals `text` exactly (first match); any other text gives 0.
template <typename TEnum>
void FromString(TEnum& value, const std::string& text)
{
    for (int index = 0; index < SEnumTexts<TEnum>::count; ++index)
    {
        if (text == SEnumTexts<TEnum>::texts[index])
        {
            value = static_cast<TEnum>(index);
            return;
        }
    }
    value = static_cast<TEnum>(0);
}
} // namespace TypeConverter

// ---------------------------------------------------------------------------

namespace StringParser
{
// Reads "[mm:ss]file" or "[hh:mm:ss]file"; on a malformed entry both outputs stay as they were.
void ParseOffsetTrack(const std::string& entry, std::string& fileName, uint32_t& offsetSeconds);
} // namespace StringParser

// The part from the last "." on, the "." included; empty without a ".".
std::string GetExtension(const std::string& text);
// The last component of a path, one trailing "/" ignored.
std::string GetLastDir(const std::string& path);
// The parent folder; keeps the trailing "/" when the input had one.
std::string MoveDirUp(const std::string& path);

// "I" to "XV" for 1 to 15, the empty text otherwise (never null).
const char* ToRoman(unsigned int number);
// 1 to 15 for exactly one of the numerals of ToRoman, 0 otherwise.
unsigned int FromRoman(const std::string& text);
// The name followed by "(" numeral ")" for a level from 2 to 15, else the name.
std::string GetSkillRankName(const std::string& name, int level);

namespace RandomGenerator
{
// Seeded once before main from the clock; only GenerateIntegerFromInterval draws from it.
extern std::mt19937 generator;

// Uniform over [lower, upper], both included (lower <= upper), by the rejection method,
// so a given generator state always gives the same result on every platform.
int GenerateIntegerFromInterval(int lower, int upper);
} // namespace RandomGenerator

// percent / 100, rounded to two decimal places.
float GetFractionalValue(int percent);

namespace CustomData
{
// Combat-skill name to the sound an enemy plays when it uses that skill.
extern const std::map<std::string, std::string> EnemySkillSounds;
extern const std::string noValue;

// The sound of a skill, or noValue; the reference stays valid for the whole run.
const std::string& GetSkillSoundFile(const std::string& skillName);
} // namespace CustomData

// ---------------------------------------------------------------------------

#ifndef GALDMERE_TEXT_KEY
#error "GALDMERE_TEXT_KEY (the 40-hex-character text cipher key) must be defined by the build"
#endif

namespace TextTools
{
// The text cipher's key; its 40 characters themselves are the key bytes.
constexpr char TextEncryptionKey[] = GALDMERE_TEXT_KEY;
constexpr unsigned int TextEncryptionKeyLength = sizeof(TextEncryptionKey) - 1;

constexpr bool IsLowerHexKey(const char* key, unsigned int length)
{
    for (unsigned int i = 0; i < length; ++i)
    {
        const char c = key[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
        {
            return false;
        }
    }
    return true;
}

static_assert(TextEncryptionKeyLength == 40, "GALDMERE_TEXT_KEY must have 40 characters");
static_assert(IsLowerHexKey(TextEncryptionKey, TextEncryptionKeyLength),
              "GALDMERE_TEXT_KEY must be lower-case hexadecimal");
} // namespace TextTools
