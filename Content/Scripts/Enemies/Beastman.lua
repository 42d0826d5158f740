-- Placeholder: the real content of this script arrives with the content issues.
Beastman = Enemy:New({
	GUINode = "BeastmanNode",
	Tier = 2,
	Fortitude = 14,
	Defense = 2,
	Willpower = 8,
	LootDropChance = 50,
	Types = { "Generic" },
})

function Beastman:AttackAction()
	return "WildSwing", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function Beastman:WildSwing()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
