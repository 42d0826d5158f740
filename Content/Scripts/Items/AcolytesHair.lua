-- The hero's own hair, cut at the sanctuary's vows in chapter 3 for the quest of the hair. A story item:
-- tier 0, so no random pick draws it; it cannot be burned, crafted or destroyed.
AcolytesHair = Item:New({
	Description = "AcolytesHair_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "AcolytesHair.png",
	GUINode = "AcolytesHairNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})
