#include "ContentLint/ContentLint.h"

// The items' powers: what a worn item gives it takes back, every draught and box answers whether
// it was used, and the powers of the worn items do in a fight what their descriptions promise.
namespace
{
class ItemPowers : public ContentLintFights
{
protected:
    // The hero's eight stats, the effects borne with their stacks and levels, and the learned copies
    // of a skill, as one line.
    std::string HeroState(const std::string& skill)
    {
        std::string state = world->Eval(
            "(function() local s = '' for _, stat in ipairs({ 'Fortitude', 'Defense', 'Willpower', 'FortitudeDamage', "
            "'DefenseDamage', 'WillpowerDamage', 'FizzleChance', 'Luck' }) do s = s .. stat .. ' ' .. "
            "Player['Get' .. stat](Player) .. ', ' end "
            "for _, e in pairs(Player.Effects) do if type(e) == 'table' and e.Name then s = s .. e.Name .. ' x' .. "
            "Player:GetEffectStackCount(e.Name) .. ' level ' .. Player:GetEffectLevel(e.Name) .. ', ' end end "
            "return s end)()");
        if (!skill.empty())
            state += skill + " x" + std::to_string(world->world->player.GetAvailableCombatSkills().GetAmount(skill));
        return state;
    }

    int Value(const std::string& expression) { return std::atoi(world->Eval(expression).c_str()); }
};

const char* SlotOf(EItemType type)
{
    switch (type)
    {
    case ITEM_TYPE_WEAPON:
        return "Weapon";
    case ITEM_TYPE_GARB:
        return "Garb";
    case ITEM_TYPE_ACCESSORY:
        return "Accessory";
    default:
        return nullptr;
    }
}
} // namespace

// Worn and taken off again, every item leaves the hero's stats, effects and learned skills as they
// were, and while it is worn its named power is there.
TEST_F(ItemPowers, EveryItemTakenOffTakesBackWhatItGave)
{
    std::vector<std::string> failures;
    for (const std::string& key : ContentLint::FinishedKeys(LuaData::_items))
    {
        CItem* item = world->world->itemsManager.Get(key);
        const char* slot = item ? SlotOf(item->GetType()) : nullptr;
        if (slot == nullptr)
            continue;
        const std::string effect = world->Eval(key + ".WornEffect or ''");
        const std::string skill = world->Eval(key + ".WornSkill or ''");
        const std::string before = HeroState(skill);
        world->Run("Player:Set" + std::string(slot) + "('" + key + "')");
        if (!effect.empty() && world->Eval("Player:GetEffectStackCount('" + effect + "')") != "1")
            failures.push_back(key + ": worn, the hero does not bear " + effect);
        if (!skill.empty() && world->world->player.GetAvailableCombatSkills().GetAmount(skill) != 1)
            failures.push_back(key + ": worn, the hero does not know " + skill);
        world->Run("Player:Set" + std::string(slot) + "('')");
        const std::string after = HeroState(skill);
        if (after != before)
            failures.push_back(key + ": taken off, the hero went from " + before + " to " + after);
    }
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

// Every usable item answers, when used, whether it did anything; none stops on a script error.
TEST_F(ItemPowers, EveryUsableItemAnswersWhetherItWasUsed)
{
    std::vector<std::string> failures;
    for (const std::string& key : ContentLint::FinishedKeys(LuaData::_items))
    {
        CItem* item = world->world->itemsManager.Get(key);
        if (item == nullptr || !item->GetUsable())
            continue;
        const std::string answer = world->Eval("type(" + key + ":OnUse())");
        if (answer != "boolean")
            failures.push_back(key + ": using it answers " + answer);
        CEncounterWorld::ClearQueues();
    }
    EXPECT_TRUE(failures.empty()) << ContentLint::Join(failures);
}

// In a fight with the filler deck against a foe that never strikes: the Shank's first blow opens
// one wound a fight and no more, and the springs of Aurica and the Font refill Willpower at the
// wearer's turn start, never past full.
TEST_F(ItemPowers, WornPowersWorkInTheFight)
{
    auto pass = [this](const std::string& skill) {
        world->Run("Encounter:DisplaceSkillWith(0, '" + skill + "') Player:AddEffect('CannotFizzleEffect')");
        ASSERT_TRUE(world->Settle());
        world->Use(0);
        ASSERT_TRUE(world->Settle());
    };

    world->Run("Player:SetWeapon('Shank')");
    for (int fight = 0; fight < 2; ++fight)
    {
        ASSERT_TRUE(StartAgainst("LintTarget", "UncannyDefense"));
        pass("UncannyDefense");
        EXPECT_EQ(Value("CurrentEnemy:GetEffectStackCount('Bleeding')"), 0) << "no blow, no wound";
        pass("SteadyBlow");
        EXPECT_EQ(Value("CurrentEnemy:GetEffectStackCount('Bleeding')"), 1) << "fight " << fight;
        pass("SteadyBlow");
        EXPECT_LE(Value("CurrentEnemy:GetEffectStackCount('Bleeding')"), 1) << "one wound a fight";
        EndFight();
    }
    world->Run("Player:SetWeapon('')");

    const struct
    {
        const char* item;
        int spring;
    } springs[] = {{"Aurica", 1}, {"FontOfTheDepths", 2}};
    for (const auto& row : springs)
    {
        world->Run(std::string("Player:SetAccessory('") + row.item + "')");
        ASSERT_TRUE(StartAgainst("LintTarget", "UncannyDefense"));
        const int full = Value("Player:GetBaseWillpower()");
        world->Run("Player:SetWillpower(" + std::to_string(full - 3) + ")");
        pass("UncannyDefense");
        EXPECT_EQ(Value("Player:GetWillpower()"), full - 3 + row.spring) << row.item;
        pass("UncannyDefense");
        pass("UncannyDefense");
        EXPECT_EQ(Value("Player:GetWillpower()"), full) << row.item << " never past full";
        EndFight();
        world->Run("Player:SetAccessory('')");
    }
}

// Every golden potion drunk gives its own three Luck; the stacks fade one explored location apart,
// and a lucky bean's luck lasts three locations, or what a potion drunk before has left.
TEST_F(ItemPowers, GoldenLuckFadesWithTheLocationsExplored)
{
    const int luck = Value("Player:GetLuck()");
    world->Run("GoldenPotion:OnUse() GoldenPotion:OnUse()");
    std::vector<int> gained;
    for (int explored = 0; explored < 7; ++explored)
    {
        gained.push_back(Value("Player:GetLuck()") - luck);
        world->Run("Player:OnLocationExplored()");
    }
    EXPECT_EQ(gained, (std::vector<int>{6, 6, 6, 6, 6, 3, 0}));

    world->Run("LuckyBean:OnUse()");
    gained.clear();
    for (int explored = 0; explored < 4; ++explored)
    {
        gained.push_back(Value("Player:GetLuck()") - luck);
        world->Run("Player:OnLocationExplored()");
    }
    EXPECT_EQ(gained, (std::vector<int>{3, 3, 3, 0}));

    // A bean eaten on a potion with two locations left, and on a fresh one: the longer time holds.
    const struct
    {
        int exploredFirst;
        std::vector<int> gained;
    } beans[] = {{3, {6, 6, 6, 3, 0}}, {0, {6, 6, 6, 6, 6, 3, 0}}};
    for (const auto& row : beans)
    {
        world->Run("GoldenPotion:OnUse()");
        for (int explored = 0; explored < row.exploredFirst; ++explored)
            world->Run("Player:OnLocationExplored()");
        world->Run("LuckyBean:OnUse()");
        gained.clear();
        for (size_t explored = 0; explored < row.gained.size(); ++explored)
        {
            gained.push_back(Value("Player:GetLuck()") - luck);
            world->Run("Player:OnLocationExplored()");
        }
        EXPECT_EQ(gained, row.gained) << "bean after " << row.exploredFirst << " locations";
    }
}

// The twin swans' ward gives its three Defense in a fight begun undrained; a drain taken while it
// is worn takes them from the next fight, and rest, which clears the drain, gives them back.
TEST_F(ItemPowers, TheTwinSwansWardHoldsOnlyWhileNothingDrainsTheHero)
{
    // A fight started as the game starts one, with whatever drains the hero bears.
    auto defenseInFight = [this]() {
        world->SetDeck(std::vector<std::string>(CPlayer::CombatSkillSlotCount, "UncannyDefense"));
        world->StartFight({"LintTarget"});
        EXPECT_TRUE(world->encounter.IsActive() && world->Settle());
        const int defense = Value("Player:GetDefense()");
        EndFight();
        return defense;
    };
    const int bare = defenseInFight();
    world->Run("Player:SetAccessory('TwinSwansWard')");
    EXPECT_EQ(defenseInFight(), bare + 3) << "undrained";
    world->Run("Player:PushEffect('WillpowerDrain', 1)");
    EXPECT_EQ(defenseInFight(), bare) << "drained while worn";
    world->Run("Player:ClearWillpowerModifiers()");
    EXPECT_EQ(defenseInFight(), bare + 3) << "rested";
    world->Run("Player:SetAccessory('')");
    EXPECT_EQ(defenseInFight(), bare) << "taken off";
}
