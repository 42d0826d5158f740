LoadGameObject("ElixirOfVim")

-- An elixir of fortune: teaches the Luck free skill, or raises it a level (as ElixirOfVim does for
-- Fortitude). Three golden potions make one at the amalgamation device.
ElixirOfFortune = ElixirOfVim:New({
	Description = "ElixirOfFortune_DESC",
	Tier = 4,
	Price = 250,
	StackMax = 1,
	Icon = "ElixirOfFortune.png",
	GUINode = "ElixirOfFortuneNode",
	Teaches = "Luck",
})
