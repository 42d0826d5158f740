-- A chalice that sours every drink poured into it: a cursed valuable. With a PotionOfFirebreath at
-- the amalgamation device it becomes a HexfireLamp; a CurseEater eats its curse instead.
CursedChalice = Item:New({
	Description = "CursedChalice_DESC",
	Type = "valuable",
	Tier = 2,
	Price = 200,
	Cursed = true,
	Icon = "CursedChalice.png",
	GUINode = "CursedChaliceNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})
