-- A wishbone dipped in gold, which the wishbone quest asks for.
GildedWishbone = Item:New({
	Description = "GildedWishbone_DESC",
	Type = "valuable",
	Tier = 2,
	Price = 240,
	Icon = "GildedWishbone.png",
	GUINode = "GildedWishboneNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})
