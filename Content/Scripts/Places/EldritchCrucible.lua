-- The eldritch crucible, a furnace that burns items for coins, a vessel or a rare gift: it opens the crucible screen.
EldritchCrucible = Place:New({
	GUINode = "EldritchCrucibleNode",
	Icon = "EldritchCrucible.png",
	SoundEffect = "bzzt.ogg",
})

function EldritchCrucible:OnEnter()
	Game:ShowCrucible()
end
