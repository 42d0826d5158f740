-- Placeholder: the real content of this script arrives with the content issues.
Gryphon = Enemy:New({
	GUINode = "GryphonNode",
	Tier = 3,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
	LootDropChance = 50,
	Types = { "Generic" },
})

function Gryphon:AttackAction()
	return "Bite", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function Gryphon:Bite()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
