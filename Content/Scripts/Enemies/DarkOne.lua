-- Placeholder: the real content of this script arrives with the content issues.
DarkOne = Enemy:New({
	GUINode = "DarkOneNode",
	Tier = 5,
	Fortitude = 26,
	Defense = 5,
	Willpower = 14,
	LootDropChance = 50,
	Types = { "EvilSpirit" },
})

function DarkOne:AttackAction()
	return "BalefulStrike", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function DarkOne:BalefulStrike()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3)
end
