#include "ContentLint/ContentLint.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include <lua.hpp>

namespace ContentLint
{
bool IsPlaceholder(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    for (int read = 0; read < 3 && std::getline(lines, line); ++read)
    {
        if (line.rfind("-- Placeholder", 0) == 0)
            return true;
    }
    return false;
}

std::vector<std::string> FinishedKeys(const LuaData::ScriptRegistry& registry)
{
    std::vector<std::string> keys;
    for (const auto& entry : registry)
        if (!IsPlaceholder(entry.second))
            keys.push_back(entry.first);
    return keys;
}

const std::map<std::string, const LuaData::ScriptRegistry*>& NamedRegistries()
{
    static const std::map<std::string, const LuaData::ScriptRegistry*> registries = {
        {"Locations", &LuaData::_locations},     {"Places", &LuaData::_places},
        {"Enemies", &LuaData::_enemies},         {"Items", &LuaData::_items},
        {"CombatSkills", &LuaData::_combatSkills}, {"Effects", &LuaData::_effects},
        {"Dialogues", &LuaData::_dialogues},     {"Characters", &LuaData::_characters},
        {"Achievements", &LuaData::_achievements}, {"Quests", &LuaData::_quests},
        {"ScriptedEvents", &LuaData::_scriptedEvents}, {"Merchants", &LuaData::_merchants},
        {"BaseClasses", &LuaData::_baseClasses},
    };
    return registries;
}

namespace
{
// One row of the table's CSV: double-quoted cells separated by commas; no cell holds a quote.
std::vector<std::string> Cells(const std::string& row)
{
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (char c : row)
    {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
        {
            cells.push_back(cell);
            cell.clear();
        }
        else if (c != '\r')
            cell += c;
    }
    cells.push_back(cell);
    return cells;
}
} // namespace

std::vector<std::vector<std::string>> TableRows(const std::string& table)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(table);
    std::string row;
    while (std::getline(lines, row))
        rows.push_back(Cells(row));
    return rows;
}

std::string ContentFile(const std::string& path)
{
    const std::string here = __FILE__;
    std::ifstream file(here.substr(0, here.rfind("/Tests/")) + "/Content/" + path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

std::string AssetMaking(const std::string& resource)
{
    static const std::string manifest = ContentFile("Assets.manifest");
    const std::string line = "\nAssets/1920x1080/" + resource + "\t";
    const size_t at = manifest.find(line);
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + line.size();
    return manifest.substr(start, manifest.find('\n', start) - start);
}

std::string AssetPicture(const std::string& resource)
{
    const std::string making = AssetMaking(resource);
    return making.substr(0, making.find('\t', making.find('\t') + 1));
}

const std::string& TextTable()
{
    static const std::string text = ContentFile("Localization/Localization.csv");
    return text;
}

namespace
{
struct SRow
{
    std::string note;
    std::string english;
};

// The table's rows by key: the note and the English text.
const std::map<std::string, SRow>& KeyedRows()
{
    static const std::map<std::string, SRow> rows = [] {
        std::map<std::string, SRow> found;
        for (const std::vector<std::string>& cells : TableRows(TextTable()))
            if (cells.size() > 2)
                found[cells[0]] = SRow{cells[1], cells[2]};
        return found;
    }();
    return rows;
}
} // namespace

const std::set<std::string>& EnglishKeys()
{
    static const std::set<std::string> keys = [] {
        std::set<std::string> found;
        for (const auto& row : KeyedRows())
            if (!row.second.english.empty())
                found.insert(row.first);
        return found;
    }();
    return keys;
}

std::string EnglishText(const std::string& key)
{
    const auto row = KeyedRows().find(key);
    return row == KeyedRows().end() ? std::string() : row->second.english;
}

const std::set<std::string>& PlaceholderKeys()
{
    static const std::set<std::string> keys = [] {
        std::set<std::string> found;
        for (const auto& row : KeyedRows())
            if (row.second.note.find("placeholder") != std::string::npos)
                found.insert(row.first);
        return found;
    }();
    return keys;
}

std::vector<std::string> RepeatedKeys(const std::string& table)
{
    std::map<std::string, int> rows;
    for (const std::vector<std::string>& cells : TableRows(table))
        if (!cells[0].empty())
            ++rows[cells[0]];
    std::vector<std::string> repeated;
    for (const auto& key : rows)
        if (key.second > 1)
            repeated.push_back(key.first + " (" + std::to_string(key.second) + " rows)");
    return repeated;
}

std::string Join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

const LuaData::ScriptRegistry& EnemiesWithProbe()
{
    static const LuaData::ScriptRegistry enemies = CEncounterWorld::WithScripts(
        LuaData::_enemies,
        {{"LintTarget", "LintTarget = Enemy:New({ Fortitude = 500, Defense = 500, Willpower = 500 })"},
         // Strikes from its turn hook, and names an attack it has no function for.
         {"LintBoaster", "LintBoaster = Enemy:New({ Fortitude = 500, Defense = 500, Willpower = 500 }) "
                         "function LintBoaster:AttackAction() return 'Boast', 0 end "
                         "function LintBoaster:OnTurnStart() self:DealFortitudeDamageDirect(1) end"},
         // Lays the seal of LockOut in its first turn and does nothing after.
         {"LintSealer", "LintSealer = Enemy:New({ Fortitude = 500, Defense = 500, Willpower = 500 }) "
                        "function LintSealer:AttackAction() if Encounter:GetEnemyTurn() == 0 then "
                        "return 'LockOut', 0 end return '' end "
                        "function LintSealer:LockOut() Player:AddEffect('LockOut') end"},
         // Strikes the hero's Fortitude for 6 every turn and never fizzles: the blow that wards,
         // reductions and answers are measured against.
         {"LintBrute", "LintBrute = Enemy:New({ Fortitude = 500, Defense = 500, Willpower = 500 }) "
                       "function LintBrute:AttackAction() return 'Bump', 0 end "
                       "function LintBrute:Bump() self:DealFortitudeDamage(6) end"}});
    return enemies;
}

const LuaData::ScriptRegistry& SkillsWithProbe()
{
    static const LuaData::ScriptRegistry skills = CEncounterWorld::WithScripts(
        LuaData::_combatSkills,
        {{"LintStrike", "LintStrike = CombatSkill:New({ CanFizzle = false, DealsDamage = true }) "
                        "function LintStrike:Action() Player:DealFortitudeDamageDirect(1) "
                        "Player:DealWillpowerDamageDirect(1) end "
                        "function LintStrike:Check() self:Action() end"},
         // Always among the first skills offered.
         {"LintOpener", "LintOpener = CombatSkill:New({ CanFizzle = false, DealsDamage = true, AlwaysOnStart = true }) "
                        "function LintOpener:Action() Player:DealFortitudeDamageDirect(1) end "
                        "function LintOpener:Check() self:Action() end"},
         // Breaks armour only, for the wards that guard Defense.
         {"LintSunder", "LintSunder = CombatSkill:New({ CanFizzle = false, DealsDamage = true }) "
                        "function LintSunder:Action() Player:DealDefenseDamageDirect(2) end "
                        "function LintSunder:Check() self:Action() end"},
         // A preview that promises less than the skill deals.
         {"LintLiar", "LintLiar = CombatSkill:New({ CanFizzle = false, DealsDamage = true }) "
                      "function LintLiar:Action() Player:DealFortitudeDamageDirect(3) end "
                      "function LintLiar:Check() Player:DealFortitudeDamageDirect(2) end"},
         // Strikes every pool; its preview also asks each damage and fizzle hook of the effect that
         // LintHooks names, on the fighter it names, and notes every answer that is not whole (a note
         // outlives the preview, which puts every script table back).
         {"LintHookProbe",
          "LintHookProbe = CombatSkill:New({ CanFizzle = false, DealsDamage = true }) "
          "function LintHookProbe:Action() Player:DealFortitudeDamage(3) Player:DealDefenseDamage(3) "
          "Player:DealWillpowerDamage(3) end "
          "function LintHookProbe:Check() self:Action() local e = _G[LintHooks.owner]:GetEffect(LintHooks.effect) "
          "if not e then return end for _, hook in ipairs({ 'OnDealFortitudeDamage', 'OnTakeFortitudeDamage', "
          "'OnDealDefenseDamage', 'OnTakeDefenseDamage', 'OnDealWillpowerDamage', 'OnTakeWillpowerDamage', "
          "'OnGetFizzleChance', 'OnOpponentGetFizzleChance' }) do local v = e[hook](e, 7) "
          "if math.type(v) ~= 'integer' then LintNote(hook .. ' answered ' .. tostring(v) .. ' ') "
          "end end end"},
         // Counts its looks on its own class, a table no fight holds.
         {"LintTally", "LintTally = CombatSkill:New({ CanFizzle = false, DealsDamage = true }) LintTally.Looks = 0 "
                       "function LintTally:Action() Player:DealFortitudeDamageDirect(1) end "
                       "function LintTally:Check() LintTally.Looks = LintTally.Looks + 1 self:Action() end"},
         // A preview that pays the skill's cost and counts a cast.
         {"LintMeddler", "LintMeddler = CombatSkill:New({ CanFizzle = false, DealsDamage = true }) "
                         "function LintMeddler:Action() Player:DealFortitudeDamageDirect(1) end "
                         "function LintMeddler:Check() Player:SubWillpower(1) Encounter:AddChipShotHit() "
                         "self:Action() end"}});
    return skills;
}

const LuaData::ScriptRegistry& ItemsWithProbe()
{
    static const LuaData::ScriptRegistry items = CEncounterWorld::WithScripts(
        LuaData::_items,
        {{"LintCharm", "LintCharm = Item:New({ Type = 'accessory', Subtype = 'jewellery', Willpower = 3 })"}});
    return items;
}

const LuaData::ScriptRegistry& EffectsWithProbe()
{
    // A hook that answers with a fraction, one that strikes back even during a preview, and one that
    // writes outside the fight.
    static const LuaData::ScriptRegistry effects = CEncounterWorld::WithScripts(
        LuaData::_effects,
        {{"LintSloppy", "LintSloppy = Effect:New({ Hidden = true }) "
                        "function LintSloppy:OnTakeFortitudeDamage(damage) return damage / 2 end "
                        "function LintSloppy:OnTakeWillpowerDamage(damage) "
                        "self.Owner:DealFortitudeDamageDirect(1) return damage end"},
         // Keeps a ledger of the blows its owner takes in a table of its own, outside the fight.
         {"LintLedgerKeeper", "LintLedger = { blows = 0 } LintLedgerKeeper = Effect:New({ Hidden = true }) "
                              "function LintLedgerKeeper:OnTakeFortitudeDamage(damage) "
                              "LintLedger.blows = LintLedger.blows + 1 return damage end"}});
    return effects;
}

SScriptRegistries LintRegistries()
{
    SScriptRegistries registries = CEncounterWorld::FightRegistries();
    registries.enemies = &EnemiesWithProbe();
    registries.combatSkills = &SkillsWithProbe();
    registries.items = &ItemsWithProbe();
    registries.effects = &EffectsWithProbe();
    return registries;
}
} // namespace ContentLint

namespace
{
int LintNote(lua_State* state)
{
    ContentLintFights::Notes() += luaL_checkstring(state, 1);
    return 0;
}
} // namespace

std::string& ContentLintFights::Notes()
{
    static std::string notes;
    return notes;
}

void ContentLintFights::SetUp()
{
    InterfaceFixture::SetUp();
    world = new CEncounterWorld(ContentLint::LintRegistries());
    lua_register(world->world->vm.GetState(), "LintNote", LintNote);
    Notes().clear();
    // As the game manager does once the scripts are loaded: worn items change this player's stats.
    CItem::InitOwner(&world->world->player);
    // Past the story's end: no chapter's rule reacts to these fights.
    world->world->plot.SetChapter(8);
}

void ContentLintFights::TearDown()
{
    CItem::InitOwner(nullptr);
    delete world;
    world = nullptr;
    InterfaceFixture::TearDown();
}

bool ContentLintFights::StartAgainst(const std::string& enemy, const std::string& skill)
{
    world->SetDeck(std::vector<std::string>(CPlayer::CombatSkillSlotCount, skill));
    world->Run("Player:ClearFortitudeModifiers() Player:ClearDefenseModifiers() Player:ClearWillpowerModifiers()");
    world->StartFight({enemy});
    return world->encounter.IsActive() && world->Settle() && world->encounter.IsActive();
}

void ContentLintFights::EndFight()
{
    if (world->encounter.IsActive())
        world->encounter.Stop();
    world->TakeFoundItems();
    CEncounterWorld::DropWaitingNumbers();
    CEncounterWorld::ClearQueues();
}

std::vector<int> ContentLintFights::Pools(const std::string& fighter)
{
    std::vector<int> pools;
    for (const char* stat : {"Fortitude", "Defense", "Willpower"})
        pools.push_back(std::atoi(world->Eval(fighter + ":Get" + stat + "()").c_str()));
    return pools;
}

std::string ContentLintFights::FightState()
{
    // Pools, effects with their stacks and every plain field of theirs, the fields of the
    // encounter and of the offered skills, what the log answers scripts and the queue: all that a
    // preview could leave behind.
    return world->Eval(
               "(function() "
               "local function fields(t) local f = { } for k, v in pairs(t) do local kind = type(v) "
               "if kind == 'number' or kind == 'string' or kind == 'boolean' then "
               "f[#f + 1] = tostring(k) .. '=' .. tostring(v) end end table.sort(f) return table.concat(f, ' ') end "
               "local s = '' for _, who in ipairs({ 'Player', 'CurrentEnemy' }) do "
               "local a = _G[who] s = s .. who .. ' ' .. a:GetFortitude() .. '/' .. a:GetDefense() .. '/' .. "
               "a:GetWillpower() .. ' ' local names = { } for _, e in pairs(a.Effects or { }) do "
               "names[#names + 1] = e.Name .. 'x' .. a:GetEffectStackCount(e.Name) .. ' {' .. fields(e) .. '}' end "
               "table.sort(names) s = s .. table.concat(names, ',') .. ' log ' .. a:GetLastTurnDamage() .. '/' .. "
               "a:GetLastTurnDamageTaken() .. '/' .. a:GetLastTurnAction() .. '; ' end "
               "for slot = 0, 2 do local skill = _G['CombatSkill' .. slot] "
               "if type(skill) == 'table' then s = s .. 'skill ' .. slot .. ' {' .. fields(skill) .. '} ' end end "
               "return s .. 'chips ' .. Encounter:GetChipShotHits() .. ', spheres ' .. "
               "Encounter:GetProtectiveSphereCasts() .. ', encounter {' .. fields(Encounter) .. '}' end)()") +
           ", queued " + std::to_string(CEncounterWorld::EncounterQueue()->GetEventCount());
}
