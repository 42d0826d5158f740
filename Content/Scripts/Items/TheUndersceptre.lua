-- The sceptre of the world below, made at the amalgamation device from a failure talisman and a
-- warding scepter: its bearer stands until all three pools are broken (UndersceptreEffect), but it
-- is cursed and every skill fizzles more in its grip.
TheUndersceptre = Item:New({
	Description = "TheUndersceptre_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 4,
	Price = 1000,
	WillpowerDamage = 1,
	FizzleChance = 10,
	Cursed = true,
	WornEffect = "UndersceptreEffect",
	StackMax = 1,
	Icon = "TheUndersceptre.png",
	GUINode = "TheUndersceptreNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})
