-- A scepter of warding: WillpowerDamage, and a point less of every blow at the bearer's mind
-- (DmgReductionWp at level 1). Crafted with a FailureTalisman into TheUndersceptre, or with a
-- MysticalTonic and a HolyTwig into a MasterStaffOfInhibition.
WardingScepter = Item:New({
	Description = "WardingScepter_DESC",
	Type = "weapon",
	Subtype = "staff",
	Tier = 2,
	Price = 170,
	WillpowerDamage = 1,
	WornEffect = "DmgReductionWp",
	StackMax = 1,
	Icon = "WardingScepter.png",
	GUINode = "WardingScepterNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})
