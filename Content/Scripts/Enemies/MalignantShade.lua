-- Placeholder: the real content of this script arrives with the content issues.
MalignantShade = Enemy:New({
	GUINode = "ShadeNode",
	Tier = 4,
	Fortitude = 22,
	Defense = 4,
	Willpower = 12,
	LootDropChance = 50,
	Types = { "EvilSpirit" },
})

function MalignantShade:AttackAction()
	return "InvadeMind", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function MalignantShade:InvadeMind()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3)
end
