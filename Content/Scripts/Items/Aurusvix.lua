-- A golden staff of the old archmages: three points of WillpowerDamage, Willpower and a sure hand.
Aurusvix = Item:New({
	Description = "Aurusvix_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 4,
	Price = 950,
	WillpowerDamage = 3,
	Willpower = 2,
	FizzleChance = -5,
	StackMax = 1,
	Icon = "Aurusvix.png",
	GUINode = "AurusvixNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})
