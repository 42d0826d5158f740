-- A cloak of fenix feathers that never cool: Defense and Willpower, and once in every fight it
-- raises its fallen wearer from the ashes (FenixFeatherCloakEffect lays ReviveEffect).
FenixFeatherCloak = Item:New({
	Description = "FenixFeatherCloak_DESC",
	Type = "garb",
	Subtype = "robe",
	Tier = 4,
	Price = 900,
	Defense = 2,
	Willpower = 3,
	WornEffect = "FenixFeatherCloakEffect",
	StackMax = 1,
	Icon = "FenixFeatherCloak.png",
	GUINode = "FenixFeatherCloakNode",
	PickUpSound = "pickup_cloth.ogg",
	PutDownSound = "putdown_cloth.ogg",
})
