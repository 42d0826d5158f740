-- Ancient hot springs, the rarer kind a lucky traveller finds: they ease body and armour (the Fortitude and Defense
-- modifiers) and leave 4 Fortitude more for the next three locations.
AncientHotSprings = Place:New({
	GUINode = "AncientHotSpringsNode",
	Icon = "AncientHotSprings.png",
})

function AncientHotSprings:OnEnter()
	Player:ClearFortitudeModifiers()
	Player:ClearDefenseModifiers()
	Player:AddEffect("TemporaryFortitude")
end
