-- A shirt of riveted rings: rank 1, three points of Defense.
Chainmail = Item:New({
	Description = "Chainmail_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 1,
	Price = 80,
	Rank = 1,
	Defense = 3,
	StackMax = 1,
	Icon = "Chainmail.png",
	GUINode = "ChainmailNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})
