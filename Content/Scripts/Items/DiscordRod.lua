-- A rod that hums out of tune: WillpowerDamage, and the foe fizzles five in a hundred more
-- (DiscordRodEffect).
DiscordRod = Item:New({
	Description = "DiscordRod_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 2,
	Price = 180,
	WillpowerDamage = 1,
	WornEffect = "DiscordRodEffect",
	StackMax = 1,
	Icon = "DiscordRod.png",
	GUINode = "DiscordRodNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})
