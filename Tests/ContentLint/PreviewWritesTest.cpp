#include <cstdlib>

#include "ContentLint/ContentLint.h"

// Every write a preview makes that outlives it. The whole script state reachable from the global
// table (fields, metatables, the upvalues of every function), the fighters' stats and the
// process's generators are taken before a preview and compared after it: each field that differs
// is one write the preview left behind.
namespace
{
// LintState.Take() notes every table's fields and every function's upvalues; LintState.Count()
// walks again and answers the number of differences and the first few, named by path.
const char* const StateTools = R"(
LintState = { }
local tools = LintState
local G = debug.getregistry()[2]
local taken, names
local function walk(v, name, into)
    local kind = type(v)
    if kind ~= 'table' and kind ~= 'function' then return end
    if v == tools or into[v] then return end
    local copy = { }
    into[v] = copy
    if names and not names[v] then names[v] = name end
    if kind == 'table' then
        local mt = getmetatable(v)
        if type(mt) == 'table' and rawget(mt, '__mode') then return end
        for k, x in next, v do
            copy[k] = x
            walk(k, name .. '[key]', into)
            walk(x, name .. '.' .. tostring(k), into)
        end
        if mt ~= nil then copy['<metatable>'] = mt walk(mt, name .. '<metatable>', into) end
    else
        for i = 1, 255 do
            local up, x = debug.getupvalue(v, i)
            if up == nil then break end
            copy['<upvalue ' .. up .. '>'] = x
            walk(x, name .. '<' .. up .. '>', into)
        end
    end
end
function tools.Take()
    taken, names = { }, { }
    walk(G, '_G', taken)
end
function tools.Count()
    local now = { }
    local saved = names
    names = nil
    walk(G, '_G', now)
    names = saved
    local count, shown = 0, { }
    local function differs(where)
        count = count + 1
        if #shown < 4 then shown[#shown + 1] = where end
    end
    for v, copy in next, taken do
        local current = now[v]
        if current then
            for k, x in next, copy do
                if current[k] ~= x and x == x then differs(names[v] .. '.' .. tostring(k)) end
            end
            for k in next, current do
                if copy[k] == nil then differs(names[v] .. '.' .. tostring(k) .. ' (added)') end
            end
        end
    end
    return count .. ' ' .. table.concat(shown, ', ')
end
)";

class ContentLintPreviewWrites : public ContentLintFights
{
protected:
    void SetUp() override
    {
        ContentLintFights::SetUp();
        world->Run(StateTools);
    }

    // What of the fight lives outside the script tables: the eight stats of both fighters and the
    // next draw of the fight's source and of each process generator.
    std::string Natives()
    {
        std::string text = world->Eval(
            "(function() local s = '' for _, who in ipairs({ 'Player', 'CurrentEnemy' }) do "
            "for _, stat in ipairs({ 'Fortitude', 'Defense', 'Willpower', 'FortitudeDamage', 'DefenseDamage', "
            "'WillpowerDamage', 'FizzleChance', 'Luck' }) do s = s .. _G[who]['Get' .. stat](_G[who]) .. ' ' end end "
            "return s end)()");
        CFightDraws fight = world->encounter.Draws();
        text += "fight " + std::to_string(fight.Next());
        text += " rand " + std::to_string(std::rand());
        text += " math.random " + world->Eval("math.random(1000000)");
        return text;
    }

    // The preview of the skill in `slot`, three times over, with the writes it left behind: the
    // number of script fields and then what else changed.
    std::pair<int, std::string> Leftovers(int slot)
    {
        std::srand(41);
        world->Run("math.randomseed(41)");
        world->Run("LintState.Take()");
        const std::string natives = Natives();
        std::srand(41);
        world->Run("math.randomseed(41)");
        for (int look = 0; look < 3; ++look)
        {
            SCombatSkillTest preview;
            world->encounter.TestCombatSkill(slot, preview);
        }
        const std::string counted = world->Eval("LintState.Count()");
        const std::string after = Natives();
        int writes = std::atoi(counted.c_str());
        std::string what = counted.substr(counted.find(' ') + 1);
        if (after != natives)
        {
            ++writes;
            what += " natives " + natives + " -> " + after;
        }
        return {writes, what};
    }
};
} // namespace

TEST_F(ContentLintPreviewWrites, NoPreviewOfASkillOrAHookLeavesAWriteBehind)
{
    int writes = 0;
    std::vector<std::string> failures;
    auto note = [&](const std::string& what, const std::pair<int, std::string>& left) {
        writes += left.first;
        if (left.first > 0)
            failures.push_back(what + ": " + std::to_string(left.first) + " " + left.second);
    };
    std::vector<std::string> skills = ContentLint::FinishedKeys(LuaData::_combatSkills);
    // A skill that counts its looks on its own class.
    skills.push_back("LintTally");
    for (const std::string& skill : skills)
    {
        if (StartAgainst("LintTarget", skill))
            note(skill, Leftovers(world->encounter.GetSkillSlotFromName(skill)));
        EndFight();
    }
    // Every hook of every effect, on either fighter, asked inside a preview; the ledger keeper
    // writes into a table of its own outside the fight's.
    std::vector<std::string> effects = ContentLint::FinishedKeys(LuaData::_effects);
    effects.push_back("LintLedgerKeeper");
    for (const std::string& effect : effects)
        for (const char* owner : {"Player", "CurrentEnemy"})
        {
            if (StartAgainst("LintTarget", "LintHookProbe"))
            {
                world->Run(std::string(owner) + ":AddEffect('" + effect + "')");
                world->Run("LintHooks = { owner = '" + std::string(owner) + "', effect = '" + effect + "' }");
                note(effect + " on " + owner, Leftovers(world->encounter.GetSkillSlotFromName("LintHookProbe")));
                world->Run(std::string(owner) + ":RemoveAllEffectStacks('" + effect + "')");
            }
            EndFight();
        }
    std::printf("writes left behind by previews: %d\n", writes);
    EXPECT_EQ(writes, 0) << ContentLint::Join(failures);
}
