-- Placeholder: the real content of this script arrives with the content issues.
FeyHuntsman = Enemy:New({
	GUINode = "FeyHuntsmanNode",
	Tier = 5,
	Fortitude = 26,
	Defense = 5,
	Willpower = 14,
	LootDropChance = 50,
	Types = { "Elf" },
})

function FeyHuntsman:AttackAction()
	return "Backstab", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function FeyHuntsman:Backstab()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
