-- A tourney champion's sword, well balanced and well kept: FortitudeDamage and three Fortitude.
ChampionSword = Item:New({
	Description = "ChampionSword_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 2,
	Price = 200,
	FortitudeDamage = 1,
	Fortitude = 3,
	StackMax = 1,
	Icon = "ChampionSword.png",
	GUINode = "ChampionSwordNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})
