-- Placeholder: the real content of this script arrives with the content issues.
EnormousSpinetail = Enemy:New({
	GUINode = "ScorpionNode",
	Tier = 4,
	Fortitude = 22,
	Defense = 4,
	Willpower = 12,
	LootDropChance = 50,
	Types = { "Generic" },
})

function EnormousSpinetail:AttackAction()
	return "Bite", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function EnormousSpinetail:Bite()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
