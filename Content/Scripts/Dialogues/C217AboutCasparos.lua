-- Chapter 2, step 13, on the road: Casparos's voice talks on in the hero's head; Tyrfolt hears nothing, and worries.
C217AboutCasparos = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C217AboutCasparos:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:ShowCharacterRightZoomed("VoiceOfCasparos")
	self:PushText("VoiceOfCasparos", "C217AboutCasparos_01")
	self:PushText("PlayerCharacter", "C217AboutCasparos_02")
	self:PushText("Tyrfolt", "C217AboutCasparos_03")
	self:PushText("PlayerCharacter", "C217AboutCasparos_04")
	self:PushText("Tyrfolt", "C217AboutCasparos_05")
	self:PushText("VoiceOfCasparos", "C217AboutCasparos_06")
	self:PushText("PlayerCharacter", "C217AboutCasparos_07")
	self:PushText("Tyrfolt", "C217AboutCasparos_08")
	self:PushText("VoiceOfCasparos", "C217AboutCasparos_09")
	self:HideCharacter("VoiceOfCasparos")
	self:PushText("Tyrfolt", "C217AboutCasparos_10")
end
