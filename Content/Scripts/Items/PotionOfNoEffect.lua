-- A potion that does nothing at all, the crucible's joke when a black diamond is burned: drinking
-- it is wasted (its use answers false, which the potion achievement notices).
PotionOfNoEffect = HealingPotion:New({
	Description = "PotionOfNoEffect_DESC",
	Tier = 1,
	Price = 10,
	StackMax = 3,
	Icon = "PotionOfNoEffect.png",
	GUINode = "PotionOfNoEffectNode",
})

function PotionOfNoEffect:OnUse()
	return false
end
