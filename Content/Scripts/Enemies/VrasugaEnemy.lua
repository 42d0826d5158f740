-- Placeholder: the real content of this script arrives with the content issues.
VrasugaEnemy = Enemy:New({
	GUINode = "VrasugaEnemyNode",
	Tier = 8,
	Fortitude = 38,
	Defense = 8,
	Willpower = 20,
	LootDropChance = 50,
	Types = { "Human" },
})

function VrasugaEnemy:AttackAction()
	return "Backstab", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function VrasugaEnemy:Backstab()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
