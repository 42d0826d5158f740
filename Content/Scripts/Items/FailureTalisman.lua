-- A talisman of ill fortune that spreads it both ways: the foe fizzles ten in a hundred more, its
-- wearer five (FailureTalismanEffect). With a WardingScepter at the amalgamation device it makes
-- TheUndersceptre.
FailureTalisman = Item:New({
	Description = "FailureTalisman_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
	Price = 120,
	WornEffect = "FailureTalismanEffect",
	StackMax = 1,
	Icon = "FailureTalisman.png",
	GUINode = "FailureTalismanNode",
	PickUpSound = "pickup_jewel.ogg",
	PutDownSound = "putdown_jewel.ogg",
})
