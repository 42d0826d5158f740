-- Placeholder: the real content of this script arrives with the content issues.
SpookOfTheFord = Enemy:New({
	GUINode = "GhostNode",
	Tier = 3,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
	LootDropChance = 50,
	Types = { "EvilSpirit" },
})

function SpookOfTheFord:AttackAction()
	return "InvadeMind", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function SpookOfTheFord:InvadeMind()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3)
end
