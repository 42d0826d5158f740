-- Placeholder: the real content of this script arrives with the content issues.
SerfOfTheGoddess = Enemy:New({
	GUINode = "HumanNode",
	Tier = 3,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
	LootDropChance = 50,
	Types = { "Human" },
})

function SerfOfTheGoddess:AttackAction()
	return "SteadyBlow", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function SerfOfTheGoddess:SteadyBlow()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
