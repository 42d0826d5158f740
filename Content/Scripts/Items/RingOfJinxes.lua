-- A ring of crossed wires that tangles luck: the foe fizzles fifteen in a hundred more, its wearer
-- five more (RingOfJinxesEffect).
RingOfJinxes = Item:New({
	Description = "RingOfJinxes_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 150,
	WornEffect = "RingOfJinxesEffect",
	StackMax = 1,
	Icon = "RingOfJinxes.png",
	GUINode = "RingOfJinxesNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})
