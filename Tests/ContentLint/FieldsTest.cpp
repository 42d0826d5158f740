/*
 * Loads the compiled script registries into a Lua world of its own for each test and asks that Lua
 * about the content tables by name. One check looks for numbers stored as floats where integers
 * are expected, the other for art fields that don't match the table's own key. Both build a line
 * of text per table through a callback given to ContentLint::Collect, where empty text means no
 * fault, and the test fails with the joined lines. The helpers are also run on small made-up Lua
 * tables, to show that they do tell a fault.
 */
#include "ContentLint/ContentLint.h"
#include "Support/LuaProbe.h"

// The program reads these fields as script integers: a number written with a fraction, even 3.0,
// reads as -1, so a tier, a price or a stat would silently become -1.
namespace
{
struct SIntegerFields
{
    // Used only to walk the keys of real content; FractionalFields never reads it, so a hand-made
    // entry may leave it null.
    const LuaData::ScriptRegistry* registry;
    std::vector<const char*> fields;
    std::vector<const char*> lists; // lists whose every entry is read as an integer
};

const std::vector<SIntegerFields>& IntegerFields()
{
    // Luck has to stay last, because the item list below drops it by position. This list also has
    // to be initialised before the table, whose lambda reads it.
    static const std::vector<const char*> stats = {"Fortitude",       "Defense",         "Willpower",
                                                   "FortitudeDamage", "DefenseDamage",   "WillpowerDamage",
                                                   "FizzleChance",    "Luck"};
    static const std::vector<SIntegerFields> table = [] {
        std::vector<const char*> enemy = stats;
        enemy.insert(enemy.end(), {"Tier", "LootDropChance"});
        std::vector<const char*> item = stats;
        item.pop_back(); // an item's Luck is read as a number
        item.insert(item.end(), {"Price", "Rank", "StackMax", "Tier"});
        return std::vector<SIntegerFields>{
            {&LuaData::_enemies, enemy, {}},
            {&LuaData::_items, item, {}},
            {&LuaData::_effects,
             {"MaxLevel", "TurnsLifetime", "OpponentTurnsLifetime", "EncountersLifetime", "LocationsLifetime"},
             {}},
            {&LuaData::_locations, {"Tier"}, {"Ring"}},
            {&LuaData::_achievements, {"ProgressGoal", "ProgressCounter"}, {}},
            {&LuaData::_merchants, {"Currency"}, {}},
        };
    }();
    return table;
}

// Checks every field and list of one script table in its own Lua; the answer names the offenders.
std::string FractionalFields(CLuaVM& vm, const std::string& table, const SIntegerFields& entry)
{
    // Builds Lua table literals such as {'Tier','Price',}; Lua accepts the trailing comma, and no
    // fields at all gives {}. The names are pasted in unescaped, so they must not contain a quote.
    std::string names = "{";
    for (const char* field : entry.fields)
        names += std::string("'") + field + "',";
    std::string lists = "{";
    for (const char* list : entry.lists)
        lists += std::string("'") + list + "',";
    // math.type looks at how the number is stored, not at its value, so 3.0 is told although it is
    // whole. A missing field is nil, not a number, and passes, as does a list that is not a table.
    // Each offender is followed by a space, the last one too.
    return LuaProbe::Eval(vm, "(function(t, fields, lists) local bad = '' "
                              "local function frac(v) return type(v) == 'number' and math.type(v) ~= 'integer' end "
                              "for _, f in ipairs(fields) do if frac(t[f]) then bad = bad .. f .. '=' .. tostring(t[f]) .. ' ' end end "
                              "for _, l in ipairs(lists) do if type(t[l]) == 'table' then for _, v in pairs(t[l]) do "
                              "if frac(v) then bad = bad .. l .. ' holds ' .. tostring(v) .. ' ' end end end end "
                              "return bad end)(" + table + ", " + names + "}, " + lists + "})");
}
} // namespace

TEST(ContentLintFields, IntegerFieldsHoldWholeNumbers)
{
    CScriptWorld world(SScriptRegistries::Compiled());
    world.Load();
    std::vector<std::string> failures;
    for (const SIntegerFields& entry : IntegerFields())
        for (const std::string& line : ContentLint::Collect(*entry.registry, [&](const std::string& key, const char*) {
                 return FractionalFields(world.vm, key, entry);
             }))
            failures.push_back(line);
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

TEST(ContentLintFields, TheCheckTellsFractionsFromWholeNumbers)
{
    CScriptWorld world(SScriptRegistries::Compiled());
    world.Load();
    LuaProbe::Run(world.vm, "LintSample = { Tier = 2, Price = 3.0, Rank = 1.5, Ring = { 1, 2.0 } }");
    // Tier is a true integer and StackMax is absent from the sample, so neither may appear in the
    // answer.
    const SIntegerFields entry = {nullptr, {"Tier", "Price", "Rank", "StackMax"}, {"Ring"}};
    EXPECT_EQ(FractionalFields(world.vm, "LintSample", entry), "Price=3.0 Rank=1.5 Ring holds 2.0 ");
}

// The art is mapped by name: a skill's icon is "<Name>.png" and its animation "<Name>SkillAnim",
// and a skill the hero can learn and slot as an effect shows "<Name>.png" on the skills screen.
namespace
{
std::string ArtFaults(CLuaVM& vm, const std::string& key, const std::vector<std::pair<const char*, std::string>>& fields)
{
    std::string faults;
    for (const auto& field : fields)
    {
        // tostring turns a missing field into "nil", so a table without an Icon is told as "Icon
        // is nil, not <key>.png" instead of passing.
        const std::string value = LuaProbe::Eval(vm, "tostring(" + key + "." + field.first + ")");
        if (value != field.second)
            faults += (faults.empty() ? "" : ", ") + std::string(field.first) + " is " + value + ", not " + field.second;
    }
    return faults;
}
} // namespace

TEST(ContentLintFields, SkillsAndLearnableEffectsNameTheirArtByTheirOwnName)
{
    CScriptWorld world(SScriptRegistries::Compiled());
    world.Load();
    std::vector<std::string> failures;
    for (const std::string& line : ContentLint::Collect(LuaData::_combatSkills, [&](const std::string& key, const char*) {
             return ArtFaults(world.vm, key, {{"Icon", key + ".png"}, {"AnimNode", key + "SkillAnim"}});
         }))
        failures.push_back("CombatSkills/" + line);
    for (const std::string& line : ContentLint::Collect(LuaData::_effects, [&](const std::string& key, const char*) {
             // A hidden effect is excused from the icon rule. An effect without the field answers
             // "nil" and is checked like the rest.
             if (LuaProbe::Eval(world.vm, "tostring(" + key + ".Hidden)") == "true")
                 return std::string();
             return ArtFaults(world.vm, key, {{"Icon", key + ".png"}});
         }))
        failures.push_back("Effects/" + line);
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
    // The icon fits and the animation lacks "Skill", so exactly one fault is expected, with no
    // leading comma.
    LuaProbe::Run(world.vm, "LintArt = { Icon = 'LintArt.png', AnimNode = 'LintArtAnim' }");
    EXPECT_EQ(ArtFaults(world.vm, "LintArt", {{"Icon", "LintArt.png"}, {"AnimNode", "LintArtSkillAnim"}}),
              "AnimNode is LintArtAnim, not LintArtSkillAnim");
}
