LoadGameObject("HealingPotion")

-- A golden potion: three more Luck for the next five explored locations (GoldenPotionEffect). It
-- stacks to three, as the amalgamation device's recipes want: three make an ElixirOfFortune, and
-- with the potions of mind and hardiness it makes a WindfallCrystal.
GoldenPotion = HealingPotion:New({
	Description = "GoldenPotion_DESC",
	Tier = 4,
	Price = 160,
	StackMax = 3,
	Icon = "GoldenPotion.png",
	GUINode = "GoldenPotionNode",
	Boost = "GoldenPotionEffect",
})
