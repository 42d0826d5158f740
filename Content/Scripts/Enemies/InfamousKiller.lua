-- Placeholder: the real content of this script arrives with the content issues.
InfamousKiller = Enemy:New({
	GUINode = "InfamousKillerNode",
	Tier = 4,
	Fortitude = 22,
	Defense = 4,
	Willpower = 12,
	LootDropChance = 50,
	Types = { "Human" },
})

function InfamousKiller:AttackAction()
	return "Backstab", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function InfamousKiller:Backstab()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
