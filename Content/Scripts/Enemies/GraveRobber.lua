-- Placeholder: the real content of this script arrives with the content issues.
GraveRobber = Enemy:New({
	GUINode = "GraveRobberNode",
	Tier = 1,
	Fortitude = 10,
	Defense = 1,
	Willpower = 6,
	LootDropChance = 50,
	Types = { "Human" },
})

function GraveRobber:AttackAction()
	return "Backstab", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function GraveRobber:Backstab()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
