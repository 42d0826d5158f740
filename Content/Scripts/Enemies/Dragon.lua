-- Placeholder: the real content of this script arrives with the content issues.
Dragon = Enemy:New({
	GUINode = "DragonNode",
	Tier = 6,
	Fortitude = 30,
	Defense = 6,
	Willpower = 16,
	LootDropChance = 50,
	Types = { "Dragon" },
})

function Dragon:AttackAction()
	return "Bite", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function Dragon:Bite()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
