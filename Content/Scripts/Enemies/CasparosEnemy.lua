-- Casparos: the sorcerer freed from the sepulcher, fought on the ramparts in chapter 6; he shreds the mind, repays every wound with unholy fire and binds the hero's skills, and is beaten at last with the kill button.
CasparosEnemy = Enemy:New({
	Tier = 8,
	Fortitude = 44,
	Defense = 6,
	Willpower = 30,
	LootDropChance = 100,
	Types = { "Human" },
	GUINode = "CasparosEnemyNode",
})

-- Control in his second turn and every fifth; retribution every other turn once he bleeds at all;
-- otherwise his spells.
function CasparosEnemy:AttackAction()
	local turn = Encounter:GetEnemyTurn()
	if turn % 5 == 1 then
		return "AbsoluteControl", 10
	elseif self:GetFortitude() < self:GetBaseFortitude() and turn % 2 == 0 then
		return "UnholyRetribution", 20
	end
	return "ShreddingSpell", 10
end

-- A blow at the mind a little under his tier's: the heroes who reach him strike with spells and
-- have the mind to spare for few, so a heavier spell walls them before the fire comes.
function CasparosEnemy:ShreddingSpell()
	self:DealWillpowerRandomDamage(5, 9)
end

-- The fire answers the wounds he has taken: the lower he is, the harder it burns.
function CasparosEnemy:UnholyRetribution()
	local lost = self:GetBaseFortitude() - self:GetFortitude()
	self:DealFortitudeRandomDamage(8, 11 + lost // 4)
end

-- He seals the skill the hero has just used and numbs another for a turn.
function CasparosEnemy:AbsoluteControl()
	self:DealWillpowerRandomDamage(1, 4)
	Player:AddEffect("LockOut")
	Player:AddEffect("Stupor")
end
