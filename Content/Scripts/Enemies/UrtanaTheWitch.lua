LoadGameObject("Witch")

-- Urtana the witch: the witch of the den in the woods, who turns the hero into a crow in chapter 3 and is beaten at last with the kill button.
UrtanaTheWitch = Witch:New({
	GUINode = "UrtanaTheWitchNode",
	Tier = 4,
	-- Old legs and three hundred years of craft: a frail body, a mind that outlasts the hero's
	-- spells, and more in all than the frog king of the detour after her.
	Fortitude = 22,
	Defense = 5,
	Willpower = 34,
	LootDropChance = 45,
	PoisonChance = 30,
	CharmChance = 25,
	CurseChance = 50,
})
