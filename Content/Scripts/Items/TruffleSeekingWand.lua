-- A forked hazel wand that dips towards hidden things: WillpowerDamage, a point of
-- Willpower and a point of Luck.
TruffleSeekingWand = Item:New({
	Description = "TruffleSeekingWand_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 2,
	Price = 130,
	WillpowerDamage = 1,
	Willpower = 1,
	Luck = 1,
	StackMax = 1,
	Icon = "TruffleSeekingWand.png",
	GUINode = "TruffleSeekingWandNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})
