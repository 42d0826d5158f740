-- Placeholder: the real content of this script arrives with the content issues.
AngryDead = Enemy:New({
	GUINode = "ZombieNode",
	Tier = 2,
	Fortitude = 14,
	Defense = 2,
	Willpower = 8,
	LootDropChance = 50,
	Types = { "Undead" },
})

function AngryDead:AttackAction()
	return "WildSwing", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function AngryDead:WildSwing()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
