-- The serf of the goddess: a zealous servant of the Lady of the Welkin who fights for her with a flail and a holy charge.
SerfOfTheGoddess = Enemy:New({
	GUINode = "HumanNode",
	Tier = 3,
	Fortitude = 22,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 40,
	Types = { "Human" },
})

-- The charge opens the fight and comes again one turn in four.
function SerfOfTheGoddess:AttackAction()
	if Encounter:GetEnemyTurn() % 4 == 0 then
		return "RighteousCharge", 20
	end
	return "ValiantStrike", 10
end

function SerfOfTheGoddess:ValiantStrike()
	self:DealFortitudeRandomDamage(5, 8)
end

-- The charge dents armour as it strikes.
function SerfOfTheGoddess:RighteousCharge()
	self:DealFortitudeRandomDamage(5, 8)
	self:DealDefenseDamage(1)
end
