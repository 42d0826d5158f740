-- Placeholder: the real content of this script arrives with the content issues.
DreadForktongue = Enemy:New({
	GUINode = "SerpentNode",
	Tier = 5,
	Fortitude = 26,
	Defense = 5,
	Willpower = 14,
	LootDropChance = 50,
	Types = { "Wyrm" },
})

function DreadForktongue:AttackAction()
	return "Vitriol", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function DreadForktongue:Vitriol()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
