-- Mail kept in a temple and smoked with incense for a year: rank 1, three points of Defense and two
-- of Willpower.
IncensedMail = Item:New({
	Description = "IncensedMail_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 3,
	Price = 420,
	Rank = 1,
	Defense = 3,
	Willpower = 2,
	StackMax = 1,
	Icon = "IncensedMail.png",
	GUINode = "IncensedMailNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})
