-- Placeholder: the real content of this script arrives with the content issues.
AwokenChampion = Enemy:New({
	GUINode = "UndeadNode",
	Tier = 6,
	Fortitude = 30,
	Defense = 6,
	Willpower = 16,
	LootDropChance = 50,
	Types = { "Undead" },
})

function AwokenChampion:AttackAction()
	return "SteadyBlow", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function AwokenChampion:SteadyBlow()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end
