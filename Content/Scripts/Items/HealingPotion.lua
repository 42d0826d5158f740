-- A red healing draught: drunk between fights, it closes up to 5 Fortitude of the wounds the next
-- fight opens (Healing). The crucible's last gift when nothing better comes of a burn.
HealingPotion = Item:New({
	Description = "HealingPotion_DESC",
	Type = "misc",
	Subtype = "potion",
	Tier = 1,
	Price = 20,
	StackMax = 3,
	Usable = true,
	Icon = "HealingPotion.png",
	GUINode = "HealingPotionNode",
	PickUpSound = "pickup_glass.ogg",
	PutDownSound = "putdown_glass.ogg",
	Boost = "Healing",
	Teaches = false,
})

-- A draught lays one effect on the hero (Boost); one that also Teaches a free stat skill teaches
-- it the first time any potion does. The other plain draughts derive from this one.
function HealingPotion:OnUse()
	Player:PushEffect(self.Boost, 1)
	if self.Teaches then
		Player:LearnSkillFromItem(self.Teaches)
	end
	return true
end
