-- A heavy, hungry blade made for splitting plate: a point of DefenseDamage and one of
-- FortitudeDamage on every blow and a point of Fortitude, paid for with a curse that makes every
-- skill a little more likely to fizzle.
ArmorBreaker = Item:New({
	Description = "ArmorBreaker_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 2,
	Price = 210,
	FortitudeDamage = 1,
	DefenseDamage = 1,
	Fortitude = 1,
	FizzleChance = 5,
	Cursed = true,
	StackMax = 1,
	Icon = "ArmorBreaker.png",
	GUINode = "ArmorBreakerNode",
	PickUpSound = "pickup_weapon.ogg",
	PutDownSound = "putdown_weapon.ogg",
})
