-- Placeholder: the real content of this script arrives with the content issues.
FeralLunatic = Enemy:New({
	GUINode = "LunaticNode",
	Tier = 1,
	Fortitude = 10,
	Defense = 1,
	Willpower = 6,
	LootDropChance = 50,
	Types = { "Human" },
})

function FeralLunatic:AttackAction()
	return "WildSwing", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function FeralLunatic:WildSwing()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
