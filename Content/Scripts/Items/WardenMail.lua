-- The mail of a march warden, heavy but easy to move in: rank 1, four points of Defense.
WardenMail = Item:New({
	Description = "WardenMail_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 3,
	Price = 420,
	Rank = 1,
	Defense = 4,
	StackMax = 1,
	Icon = "WardenMail.png",
	GUINode = "WardenMailNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})
