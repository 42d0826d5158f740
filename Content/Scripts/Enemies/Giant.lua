-- Placeholder: the real content of this script arrives with the content issues.
Giant = Enemy:New({
	GUINode = "GiantNode",
	Tier = 4,
	Fortitude = 22,
	Defense = 4,
	Willpower = 12,
	LootDropChance = 50,
	Types = { "Generic" },
})

function Giant:AttackAction()
	return "Overpower", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function Giant:Overpower()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
