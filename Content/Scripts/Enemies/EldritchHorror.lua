-- Placeholder: the real content of this script arrives with the content issues.
EldritchHorror = Enemy:New({
	GUINode = "HorrorNode",
	Tier = 5,
	Fortitude = 26,
	Defense = 5,
	Willpower = 14,
	LootDropChance = 50,
	Types = { "Horror" },
})

function EldritchHorror:AttackAction()
	return "InvadeMind", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function EldritchHorror:InvadeMind()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3)
end
