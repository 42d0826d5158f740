#include <regex>

#include "ContentLint/ContentLint.h"
#include "Support/LuaProbe.h"
#include "Utils/MiscTools.h"

// Rules on the enemies read from their scripts rather than seen in a fight: an attack chosen only
// when the enemy is hurt, or once a fight, may never come up in the fights of the other rules. A
// chooser returns the attack's name and its fizzle chance, so each such return names an attack
// that must be a function of the enemy, have an English row for the combat log, and be in the
// program's table of enemy-skill sounds (an attack outside it plays a stand-in sound).
namespace
{
std::vector<std::string> ReturnedAttacks(const std::string& text)
{
    static const std::regex chosen("return\\s+[\"'](\\w+)[\"']\\s*,\\s*-?\\d+");
    std::vector<std::string> names;
    for (std::sregex_iterator it(text.begin(), text.end(), chosen), end; it != end; ++it)
        names.push_back((*it)[1]);
    return names;
}

std::string AttackFaults(CLuaVM& vm, const std::string& enemy, const std::string& text)
{
    std::string faults;
    auto add = [&faults](const std::string& fault) { faults += (faults.empty() ? "" : ", ") + fault; };
    for (const std::string& name : ReturnedAttacks(text))
    {
        if (LuaProbe::Eval(vm, "type(" + enemy + "['" + name + "'])") != "function")
            add("attack " + name + " has no function");
        if (ContentLint::EnglishKeys().count(name) == 0)
            add("attack " + name + " has no English row");
        if (CustomData::EnemySkillSounds.count(name) == 0)
            add("attack " + name + " has no sound");
    }
    return faults;
}

// A type text the program does not know reads as "Generic" without a word, and an enemy without a
// type is never drawn by a pick of a type nor recognised by the story's tests of one.
std::string TypeFaults(CLuaVM& vm, const std::string& enemy)
{
    std::string known = "{";
    for (const char* text : SEnumTexts<EEnemyType>::texts)
        known += std::string("['") + text + "'] = true,";
    return LuaProbe::Eval(vm, "(function(t, known) local bad = '' local count = 0 "
                              "for _, v in pairs(t.Types or { }) do count = count + 1 "
                              "if not known[v] then bad = bad .. (bad == '' and '' or ', ') .. 'unknown type ' .. tostring(v) end end "
                              "if count == 0 then bad = 'no type' end return bad end)(" +
                                  enemy + ", " + known + "})");
}

class ContentLintEnemies : public testing::Test
{
protected:
    void SetUp() override { world.Load(); }
    CScriptWorld world{SScriptRegistries::Compiled()};
};
} // namespace

TEST_F(ContentLintEnemies, EveryAttackAnEnemyCanChooseIsComplete)
{
    const std::vector<std::string> failures =
        ContentLint::Collect(LuaData::_enemies, [&](const std::string& key, const char* text) {
            return AttackFaults(world.vm, key, text);
        });
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

TEST_F(ContentLintEnemies, EveryEnemyHasKnownTypes)
{
    const std::vector<std::string> failures =
        ContentLint::Collect(LuaData::_enemies, [&](const std::string& key, const char*) {
            return TypeFaults(world.vm, key);
        });
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

// The reading on texts that pin each fault: a chooser's return found in a helper, an attack whose
// function is missing, one outside the sound table, and returns that choose no attack (an empty
// name, or a name without a chance).
TEST_F(ContentLintEnemies, TheReadingCatchesEachFault)
{
    EXPECT_EQ(ReturnedAttacks("function X:AttackAction() if a then return \"Crush\", 15 end return self:Cry() end "
                              "function X:Cry() return 'Gore', 20 end function X:Glare() return \"Snap\",-1 end "
                              "function X:Mend() return \"\" end function X:Pick() return \"Stomp\" end"),
              (std::vector<std::string>{"Crush", "Gore", "Snap"}));
    LuaProbe::Run(world.vm, "LintChooser = Enemy:New({ }) function LintChooser:Crush() end "
                            "function LintChooser:Boast() end");
    EXPECT_EQ(AttackFaults(world.vm, "LintChooser", "return \"Crush\", 10 return \"Snap\", 5 return \"Boast\", 0"),
              "attack Snap has no function, attack Boast has no English row, attack Boast has no sound");
    LuaProbe::Run(world.vm, "LintTyped = Enemy:New({ Types = { 'Dragon', 'Wyrm' } }) "
                            "LintMistyped = Enemy:New({ Types = { 'Human', 'Elves' } })");
    EXPECT_EQ(TypeFaults(world.vm, "LintTyped"), "");
    EXPECT_EQ(TypeFaults(world.vm, "LintMistyped"), "unknown type Elves");
    EXPECT_EQ(TypeFaults(world.vm, "LintChooser"), "no type");
}
