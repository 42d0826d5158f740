-- Placeholder: the real content of this script arrives with the content issues.
CultistOfCasparos = Enemy:New({
	GUINode = "CultistOfCasparosNode",
	Tier = 2,
	Fortitude = 14,
	Defense = 2,
	Willpower = 8,
	LootDropChance = 50,
	Types = { "Human" },
})

function CultistOfCasparos:AttackAction()
	return "BalefulStrike", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function CultistOfCasparos:BalefulStrike()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3)
end
