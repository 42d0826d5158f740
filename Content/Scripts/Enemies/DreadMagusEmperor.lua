-- Placeholder: the real content of this script arrives with the content issues.
DreadMagusEmperor = Enemy:New({
	GUINode = "AncientNode",
	Tier = 8,
	Fortitude = 38,
	Defense = 8,
	Willpower = 20,
	LootDropChance = 50,
	Types = { "Lich", "Undead" },
})

function DreadMagusEmperor:AttackAction()
	return "ManaBlast", 10
end

-- Scaled by the tier, so the family members that inherit it hit as hard as their rank.
function DreadMagusEmperor:ManaBlast()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3)
end
