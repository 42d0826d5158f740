-- A sealed vessel of the arcanists, the crucible's prize for a rich burn: opened with an ArcaneKey
-- (its paired item, used up with it), it gives three items (Game:OpenArcaneVessel).
ArcaneVessel = Item:New({
	Description = "ArcaneVessel_DESC",
	Type = "misc",
	Subtype = "openable",
	Tier = 2,
	Price = 60,
	StackMax = 3,
	Usable = true,
	PairedItem = "ArcaneKey",
	Icon = "ArcaneVessel.png",
	GUINode = "ArcaneVesselNode",
	PickUpSound = "pickup_wood.ogg",
	PutDownSound = "putdown_wood.ogg",
})

function ArcaneVessel:OnUse()
	Game:OpenArcaneVessel()
	return true
end
