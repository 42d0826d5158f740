-- A child's bascinet lined with lead and prayer, hung at the belt as a charm: four points of Willpower, and a point less of every blow
-- at the wearer's mind (DmgReductionWp at level 1).
MindShieldBascinet = Item:New({
	Description = "MindShieldBascinet_DESC",
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
	Price = 320,
	Willpower = 4,
	WornEffect = "DmgReductionWp",
	StackMax = 1,
	Icon = "MindShieldBascinet.png",
	GUINode = "MindShieldBascinetNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})
