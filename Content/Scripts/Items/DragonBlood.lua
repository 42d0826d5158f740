LoadGameObject("HealingPotion")

-- A phial of dragon's blood: drunk, it gives the strength of two potions of hardiness (two stacks of
-- TemporaryFortitude, fading one explored location apart after the third). With a Longsword at the
-- amalgamation device it makes a DragonbloodSword.
DragonBlood = HealingPotion:New({
	Description = "DragonBlood_DESC",
	Tier = 4,
	Price = 180,
	StackMax = 1,
	Icon = "DragonBlood.png",
	GUINode = "DragonBloodNode",
	Boost = "TemporaryFortitude",
})

function DragonBlood:OnUse()
	Player:PushEffect(self.Boost, 1)
	Player:PushEffect(self.Boost, 1)
	return true
end
