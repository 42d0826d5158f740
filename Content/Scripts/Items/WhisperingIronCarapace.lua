-- A carapace of iron that whispers to its wearer: rank 3, five points of Defense and three of
-- Fortitude, cursed to wear down the wearer's mind.
WhisperingIronCarapace = Item:New({
	Description = "WhisperingIronCarapace_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 4,
	Price = 1050,
	Rank = 3,
	Defense = 5,
	Fortitude = 3,
	Willpower = -3,
	Cursed = true,
	StackMax = 1,
	Icon = "WhisperingIronCarapace.png",
	GUINode = "WhisperingIronCarapaceNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})
