-- Mail of the fey, light as linen: rank 1, three points of Defense and one of Willpower.
FeyMail = Item:New({
	Description = "FeyMail_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 2,
	Price = 190,
	Rank = 1,
	Defense = 3,
	Willpower = 1,
	StackMax = 1,
	Icon = "FeyMail.png",
	GUINode = "FeyMailNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})
