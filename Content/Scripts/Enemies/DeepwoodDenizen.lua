-- Placeholder: the real content of this script arrives with the content issues.
DeepwoodDenizen = Enemy:New({
	GUINode = "ElfNode",
	Tier = 4,
	Fortitude = 22,
	Defense = 4,
	Willpower = 12,
	LootDropChance = 50,
	Types = { "Elf" },
})

function DeepwoodDenizen:AttackAction()
	return "WildSwing", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function DeepwoodDenizen:WildSwing()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
