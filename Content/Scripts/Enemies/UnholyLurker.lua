-- Placeholder: the real content of this script arrives with the content issues.
UnholyLurker = Enemy:New({
	GUINode = "NightmareNode",
	Tier = 5,
	Fortitude = 26,
	Defense = 5,
	Willpower = 14,
	LootDropChance = 50,
	Types = { "Horror" },
})

function UnholyLurker:AttackAction()
	return "Bite", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function UnholyLurker:Bite()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
