LoadGameObject("ArcaneVessel")

-- A greater vessel of the arcanists: opened with a GreaterArcaneKey (its paired item, used up with
-- it), it gives three items of the highest tier (Game:OpenGreaterArcaneVessel).
GreaterArcaneVessel = ArcaneVessel:New({
	Description = "GreaterArcaneVessel_DESC",
	Tier = 4,
	Price = 200,
	StackMax = 1,
	PairedItem = "GreaterArcaneKey",
	Icon = "GreaterArcaneVessel.png",
	GUINode = "GreaterArcaneVesselNode",
})

function GreaterArcaneVessel:OnUse()
	Game:OpenGreaterArcaneVessel()
	return true
end
