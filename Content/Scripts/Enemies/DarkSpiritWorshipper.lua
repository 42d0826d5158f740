-- Placeholder: the real content of this script arrives with the content issues.
DarkSpiritWorshipper = Enemy:New({
	GUINode = "CultistOfCasparosNode",
	Tier = 3,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
	LootDropChance = 50,
	Types = { "Human" },
})

function DarkSpiritWorshipper:AttackAction()
	return "BalefulStrike", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function DarkSpiritWorshipper:BalefulStrike()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3)
end
