-- Hot springs: the warm water takes the weariness and the drains out of the body (the Fortitude modifiers).
HotSprings = Place:New({
	GUINode = "HotSpringsNode",
	Icon = "HotSprings.png",
})

function HotSprings:OnEnter()
	Player:ClearFortitudeModifiers()
end
