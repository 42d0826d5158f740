-- Placeholder: the real content of this script arrives with the content issues.
Grotesque = Enemy:New({
	GUINode = "TrollNode",
	Tier = 4,
	Fortitude = 22,
	Defense = 4,
	Willpower = 12,
	LootDropChance = 50,
	Types = { "Horror" },
})

function Grotesque:AttackAction()
	return "Overpower", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function Grotesque:Overpower()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
