-- The amalgamation device, an engine of brass that fuses items into new ones: it opens the amalgamation screen.
AmalgamationDevice = Place:New({
	GUINode = "AmalgamationDeviceNode",
	Icon = "AmalgamationDevice.png",
	SoundEffect = "bzzt.ogg",
})

function AmalgamationDevice:OnEnter()
	Game:ShowAmalgamationDevice()
end
