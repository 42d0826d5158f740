-- Overshoes woven with a charm against wet and ill luck: a point of Defense, four of Fortitude and a
-- point of Luck.
MagicWovenGaloshes = Item:New({
	Description = "MagicWovenGaloshes_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 290,
	Defense = 1,
	Fortitude = 4,
	Luck = 1,
	StackMax = 1,
	Icon = "MagicWovenGaloshes.png",
	GUINode = "MagicWovenGaloshesNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})
