LoadGameObject("ElixirOfVim")

-- An elixir of mana: teaches the Willpower free skill, or raises it a level (as ElixirOfVim does
-- for Fortitude). Three potions of mind make one at the amalgamation device.
ElixirOfMana = ElixirOfVim:New({
	Description = "ElixirOfMana_DESC",
	Tier = 3,
	Price = 110,
	StackMax = 2,
	Icon = "ElixirOfMana.png",
	GUINode = "ElixirOfManaNode",
	Teaches = "Willpower",
})
