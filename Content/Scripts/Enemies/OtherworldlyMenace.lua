-- Placeholder: the real content of this script arrives with the content issues.
OtherworldlyMenace = Enemy:New({
	GUINode = "FireGuardianNode",
	Tier = 6,
	Fortitude = 30,
	Defense = 6,
	Willpower = 16,
	LootDropChance = 50,
	Types = { "Horror" },
})

function OtherworldlyMenace:AttackAction()
	return "InvadeMind", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function OtherworldlyMenace:InvadeMind()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3)
end
