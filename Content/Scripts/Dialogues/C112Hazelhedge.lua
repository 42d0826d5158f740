-- Chapter 1, step 9: at dawn, thunder out of a clear sky; the Lady of the Welkin comes down on Hazelhedge for the Warden's blade and the village that defied her.
C112Hazelhedge = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C112Hazelhedge:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("EstieInverted")
	self:ShowCharacterRight("Peasant1")
	self:PlaySoundEffect("thunder1.ogg")
	self:PushText("Peasant1", "C112Hazelhedge_01")
	self:PushText("EstieInverted", "C112Hazelhedge_02")
	self:PushText("PlayerCharacter", "C112Hazelhedge_03")
	self:PlaySoundEffect("thunder2.ogg")
	self:HideCharacter("Peasant1")
	self:ShowCharacterRight("Goddess")
	self:PushText("Goddess", "C112Hazelhedge_04")
	self:PushText("Goddess", "C112Hazelhedge_05")
	self:PushText("EstieInverted", "C112Hazelhedge_06")
	self:PushText("Goddess", "C112Hazelhedge_07")
	self:PushText("PlayerCharacter", "C112Hazelhedge_08")
	self:PushText("Goddess", "C112Hazelhedge_09")
	self:PushText("EstieInverted", "C112Hazelhedge_10")
	self:PushText("Goddess", "C112Hazelhedge_11")
	-- The fight with the Lady is fought under her darkened sky; the fight's end lifts it.
	self:ShowDarkScreen()
end
