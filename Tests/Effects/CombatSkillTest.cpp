/*
 * Checks combat skills defined by small Lua scripts, both as definitions held by the manager and
 * as slot objects that copy a definition. Field tests compare the C++ getters with what the
 * scripts set or inherit. Behaviour tests call script methods from C++ and read the results from
 * two places: the calls the scripts recorded, and the displacement events left in the encounter
 * queue. A slot object has to go through Init and then Instantiate before its script can run, and
 * it needs both an encounter and a slot number before it can queue a displacement.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EffectsWorld.h"
#include "Events/EncounterEvents.h"
#include "Events/EventSystem.h"

namespace
{
// Maps skill names to the Lua text that defines them. The map is built on the first call and
// shared by later tests, so it must stay constant. MimicShot appends to the global Calls table,
// which makes the order of its method calls visible; its Action and OnSuccess also ask for
// displacements. Plain sets nothing, Rare sets the flags that differ from the defaults, and Sloppy
// gives fields values of the wrong type.
const LuaData::ScriptRegistry& FixtureSkills()
{
    static const LuaData::ScriptRegistry skills = {
        {"MimicShot",
         "MimicShot = CombatSkill:New({ DealsDamage = true, SoundEffect = 'shot.ogg', AnimNode = 'MimicAnim', "
         "Icon = 'mimic.png', FizzleChance = 12.5, Displaceable = false }) "
         "local function Record(text) Calls[#Calls + 1] = text end "
         "function MimicShot:Action() Record('Action ' .. tostring(self == CombatSkill1)) self:Displace() end "
         "function MimicShot:Check() Record('Check') end "
         "function MimicShot:OnSuccess() Record('OnSuccess') self:DisplaceWith('Plain') end "
         "function MimicShot:OnFizzle() Record('OnFizzle') end"},
        {"Plain", "Plain = CombatSkill:New({ })"},
        {"Rare",
         "Rare = CombatSkill:New({ Hidden = true, CanFizzle = false, AlwaysOnStart = true, OncePerCombat = true, "
         "Silent = true, FizzleChance = 5 })"},
        {"Sloppy", "Sloppy = CombatSkill:New({ CanFizzle = 0, SoundEffect = 3, Displaceable = 'yes' })"},
    };
    return skills;
}

// Returns the one queue that all tests in the process share, so events left by one test would be
// seen by the next.
CEventSystemBase* EncounterQueue()
{
    return CEventSystem<CEncounterEventSystem>::GetInstance();
}

// Gives each test its own script world but the shared encounter queue, which is therefore emptied
// both before and after the test.
class CombatSkillTest : public ::testing::Test
{
protected:
    CombatSkillTest()
        : _world(SScriptRegistries::Empty(), FixtureSkills())
    {
        EncounterQueue()->ClearQueue();
    }

    // The destructor's body runs before the members are destroyed, so leftover events are dropped
    // while the world still exists.
    ~CombatSkillTest() override { EncounterQueue()->ClearQueue(); }

    CCombatSkillsManager& Manager() { return _world.world->combatSkillsManager; }

    // The displacements queued so far, as "slot:skill", and the queue emptied.
    std::vector<std::string> TakeDisplacements()
    {
        std::vector<std::string> queued;
        // Peek returns null once the queue is empty, which ends the loop.
        while (CEventBase* event = EncounterQueue()->Peek())
        {
            // Events of other types are removed too, but not listed. A displacement from slot 2
            // that names no skill gives "2:", and one naming Plain gives "2:Plain".
            if (auto* displace = dynamic_cast<CDisplaceSkillEvent*>(event))
                queued.push_back(std::to_string(displace->Slot) + ":" + displace->Skill);
            EncounterQueue()->Dequeue();
        }
        return queued;
    }

    // An offered slot showing a copy of the named definition.
    void Offer(CCombatSkill& slot, const std::string& name, const char* definition)
    {
        // Init comes first because it hands over the script name and the VM; Instantiate receives
        // only the definition's name.
        slot.Init(name, VM());
        slot.Instantiate(definition);
    }

    CLuaVM* VM() { return &_world.world->vm; }

    CEffectsWorld _world;
};

// One row of expected getter results. Rows are filled by position, so the member order must match
// the table: two swapped bools would still compile.
struct SSkillFieldsCase
{
    const char* skill;
    bool canFizzle, alwaysOnStart, oncePerCombat, hidden, silent, dealsDamage;
    const char* soundEffect;
    const char* icon;
    const char* animNode;
    bool displaceable;
    float fizzleChance;
};

// Sloppy shows that the type decides, not Lua's idea of truth: CanFizzle = 0 counts as true in Lua
// but reads as false here, and SoundEffect = 3 reads as an empty string, not "3".
TEST_F(CombatSkillTest, DefinitionsReadTheirFieldsAndScriptMethods)
{
    const SSkillFieldsCase cases[] = {
        {"MimicShot", true, false, false, false, false, true, "shot.ogg", "mimic.png", "MimicAnim", false, 12.5f},
        // Inherits every field and both methods from the base script.
        {"Plain", true, false, false, false, false, false, "", "skill_placeholder.png", "", true, 0.0f},
        {"Rare", false, true, true, true, true, false, "", "skill_placeholder.png", "", true, 5.0f},
        // Wrongly typed fields read as their type's default; so does the script's own answer.
        {"Sloppy", false, false, false, false, false, false, "", "skill_placeholder.png", "", false, 0.0f},
    };
    for (const SSkillFieldsCase& entry : cases)
    {
        CCombatSkill* skill = Manager().Get(entry.skill);
        ASSERT_NE(skill, nullptr) << entry.skill;
        EXPECT_EQ(skill->GetCanFizzle(), entry.canFizzle) << entry.skill;
        EXPECT_EQ(skill->GetAlwaysOnStart(), entry.alwaysOnStart) << entry.skill;
        EXPECT_EQ(skill->GetOncePerCombat(), entry.oncePerCombat) << entry.skill;
        EXPECT_EQ(skill->GetHidden(), entry.hidden) << entry.skill;
        EXPECT_EQ(skill->GetSilent(), entry.silent) << entry.skill;
        EXPECT_EQ(skill->GetDealsDamage(), entry.dealsDamage) << entry.skill;
        EXPECT_EQ(skill->GetSoundEffect(), entry.soundEffect) << entry.skill;
        EXPECT_EQ(skill->GetIcon(), entry.icon) << entry.skill;
        EXPECT_EQ(skill->GetAnimNode(), entry.animNode) << entry.skill;
        EXPECT_EQ(skill->IsDisplaceable(), entry.displaceable) << entry.skill;
        EXPECT_FLOAT_EQ(skill->GetFizzleChance(), entry.fizzleChance) << entry.skill;
    }
    // The generated script getters return the raw fields.
    EXPECT_EQ(_world.Eval("MimicShot:GetAnimNode() .. ' ' .. tostring(Rare:GetOncePerCombat())"), "MimicAnim true");
}

// Needs no world, since the text comes from a static method. Position 0 means the constructor
// opens the text, and the list comparison also fixes the order of the functions.
TEST(CombatSkillBindingTest, ThePrototypeDefinesTheDisplaceMethodsThenTheGetters)
{
    const std::string text = CCombatSkill::GeneratedPrototypeText();
    EXPECT_EQ(text.find("function CombatSkill:New(o) o = o or { } setmetatable(o, self) self.__index = self return o end "),
              0u);
    EXPECT_EQ(DefinedFunctions(text, "CombatSkill"),
              (std::vector<std::string>{"New", "Displace", "DisplaceWith", "GetCanFizzle", "GetAlwaysOnStart",
                                        "GetOncePerCombat", "GetHidden", "GetSilent", "GetDealsDamage",
                                        "GetSoundEffect", "GetIcon", "GetAnimNode"}));
}

TEST_F(CombatSkillTest, GetSkillsSelectsByTheHiddenFlag)
{
    // The two null entries show that GetSkills replaces what the vector held: one skill remains,
    // not three.
    std::vector<CCombatSkill*> skills(2, nullptr);
    Manager().GetSkills(skills, true);
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->GetName(), "Rare");
    Manager().GetSkills(skills, false);
    std::vector<std::string> names;
    for (CCombatSkill* skill : skills)
        names.push_back(skill->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"MimicShot", "Plain", "Sloppy"}));
}

// While a slot object is instantiated, its key uses the definition's name; after Destroy it falls
// back to the name given to Init.
TEST_F(CombatSkillTest, TheDescriptionKeyNamesTheShownSkill)
{
    EXPECT_EQ(Manager().Get("MimicShot")->GetDescription(), "MimicShot_DESC");
    CCombatSkill slot;
    Offer(slot, "CombatSkill1", "MimicShot");
    EXPECT_EQ(slot.GetDescription(), "MimicShot_DESC");
    slot.Destroy();
    EXPECT_EQ(slot.GetDescription(), "CombatSkill1_DESC");
}

// "Action true" proves that self was the global CombatSkill1, the slot's own table, and not the
// MimicShot definition.
TEST_F(CombatSkillTest, ASlotObjectRunsTheScriptOfItsDefinitionOnItsOwnTable)
{
    CCombatSkill slot;
    Offer(slot, "CombatSkill1", "MimicShot");
    EXPECT_EQ(slot.GetAnimNode(), "MimicAnim");
    EXPECT_FALSE(slot.IsDisplaceable());
    slot.Check();
    slot.OnFizzle();
    slot.Action();
    EXPECT_EQ(_world.TakeCalls(), "Check; OnFizzle; Action true");
}

TEST_F(CombatSkillTest, OnlyASlotObjectWithASlotDisplacesItself)
{
    // A definition has no encounter.
    Manager().Get("MimicShot")->Action();
    Manager().Get("MimicShot")->OnSuccess();
    EXPECT_TRUE(TakeDisplacements().empty());

    CCombatSkill slot;
    Offer(slot, "CombatSkill2", "MimicShot");
    slot.InitEncounter(&_world.world->encounter);
    EXPECT_EQ(slot.GetSlot(), CCombatSkill::NoSlot);
    // The encounter is set but the slot is still NoSlot, so the script's Displace call queues
    // nothing.
    slot.Action();
    EXPECT_TRUE(TakeDisplacements().empty());

    slot.SetSlot(2);
    slot.Action();
    slot.OnSuccess();
    slot.DisplaceWith("Rare");
    // Action queues a displacement without a replacement, OnSuccess asks for Plain from the
    // script, and the direct C++ call asks for Rare.
    EXPECT_EQ(TakeDisplacements(), (std::vector<std::string>{"2:", "2:Plain", "2:Rare"}));

    // Called from a table whose ObjPtr is missing, the native does nothing.
    _world.Run("CombatSkill.DisplaceNative({ }, nil) CombatSkill:Displace()");
    EXPECT_TRUE(TakeDisplacements().empty());
}
} // namespace
