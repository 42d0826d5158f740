LoadGameObject("Witch")

-- Urtana the witch: the witch of the den in the woods, who turns the hero into a crow in chapter 3 and is beaten at last with the kill button.
UrtanaTheWitch = Witch:New({
	GUINode = "UrtanaTheWitchNode",
	Tier = 4,
	Fortitude = 20,
	Defense = 5,
	Willpower = 18,
	LootDropChance = 45,
	PoisonChance = 30,
	CharmChance = 25,
	CurseChance = 50,
})
