-- The wishbone Bascaru gilds at the Inn for the quest of the wishbone, taken by Urtana on the road. A story
-- item: tier 0, so no random pick draws it, no loot list holds it and no merchant buys it; it cannot be
-- burned, crafted or destroyed.
GildedWishbone = Item:New({
	Description = "GildedWishbone_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "GildedWishbone.png",
	GUINode = "GildedWishboneNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})
