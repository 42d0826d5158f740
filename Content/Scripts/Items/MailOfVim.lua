-- Mail that seems to lend its strength to the wearer: rank 1, two points of Defense and three of
-- Fortitude.
MailOfVim = Item:New({
	Description = "MailOfVim_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 2,
	Price = 190,
	Rank = 1,
	Defense = 2,
	Fortitude = 3,
	StackMax = 1,
	Icon = "MailOfVim.png",
	GUINode = "MailOfVimNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})
