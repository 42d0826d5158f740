-- GoldenPotionEffect: a golden potion's fortune (and a lucky bean's, cut short); three more Luck
-- for the next five explored locations, a stack with its own Luck per draught, the stacks fading
-- one explored location apart as the potions of hardiness do.
LoadGameObject("TemporaryFortitude")
GoldenPotionEffect = TemporaryFortitude:New({
	LocationsLifetime = 5,
	Silent = true,
	Icon = "GoldenPotionEffect.png",
	Pool = "Luck",
	Amount = 3,
})
