-- The serf of the goddess: a zealous servant of the Lady of the Welkin who fights for her with a flail and a holy charge.
SerfOfTheGoddess = Enemy:New({
	Tier = 3,
	Fortitude = 18,
	Defense = 4,
	Willpower = 10,
	LootDropChance = 40,
	Types = { "Human" },
	GUINode = "SerfOfTheGoddessNode",
})

-- The charge opens the fight and comes again one turn in four.
function SerfOfTheGoddess:AttackAction()
	if Encounter:GetEnemyTurn() % 4 == 0 then
		return "RighteousCharge", 20
	end
	return "ValiantStrike", 10
end

function SerfOfTheGoddess:ValiantStrike()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end

-- The charge dents armour as it strikes.
function SerfOfTheGoddess:RighteousCharge()
	self:DealFortitudeRandomDamage(self.Tier - 1, self.Tier + 2)
	self:DealDefenseDamage(1)
end
