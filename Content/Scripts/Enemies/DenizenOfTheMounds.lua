-- Placeholder: the real content of this script arrives with the content issues.
DenizenOfTheMounds = Enemy:New({
	GUINode = "FeyNode",
	Tier = 3,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
	LootDropChance = 50,
	Types = { "Elf" },
})

function DenizenOfTheMounds:AttackAction()
	return "Backstab", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function DenizenOfTheMounds:Backstab()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
