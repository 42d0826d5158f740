-- Placeholder: the real content of this script arrives with the content issues.
Wyrm = Enemy:New({
	GUINode = "WyrmNode",
	Tier = 3,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
	LootDropChance = 50,
	Types = { "Wyrm" },
})

function Wyrm:AttackAction()
	return "Bite", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function Wyrm:Bite()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
