-- A thin sword that seems to move on its own: FortitudeDamage, and the first blow of 6 or more in
-- each fight gives the wielder another turn at once (QuicksilverRakerEffect).
QuicksilverRaker = Item:New({
	Description = "QuicksilverRaker_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 2,
	Price = 200,
	FortitudeDamage = 1,
	WornEffect = "QuicksilverRakerEffect",
	StackMax = 1,
	Icon = "QuicksilverRaker.png",
	GUINode = "QuicksilverRakerNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})
