-- Placeholder: the real content of this script arrives with the content issues.
SpecterOfTheWastes = Enemy:New({
	Tier = 6,
	Fortitude = 30,
	Defense = 6,
	Willpower = 16,
	LootDropChance = 50,
	Types = { "EvilSpirit" },
})

function SpecterOfTheWastes:AttackAction()
	return "InvadeMind", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function SpecterOfTheWastes:InvadeMind()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3)
end
