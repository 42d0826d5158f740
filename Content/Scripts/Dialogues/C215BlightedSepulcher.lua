-- Chapter 2, step 12: at the sepulcher's cracked seals a voice in the stone greets the hero, and its keeper stirs to keep them out.
C215BlightedSepulcher = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C215BlightedSepulcher:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:PushText("TyrfoltInverted", "C215BlightedSepulcher_01")
	self:ShowCharacterRight("VoiceOfCasparos")
	self:PushText("VoiceOfCasparos", "C215BlightedSepulcher_02")
	self:PushText("TyrfoltInverted", "C215BlightedSepulcher_03")
	self:PushText("PlayerCharacter", "C215BlightedSepulcher_04")
	self:PushText("VoiceOfCasparos", "C215BlightedSepulcher_05")
	self:PushText("TyrfoltInverted", "C215BlightedSepulcher_06")
	self:PushText("VoiceOfCasparos", "C215BlightedSepulcher_07")
	self:PushText("PlayerCharacter", "C215BlightedSepulcher_08")
	self:PushText("TyrfoltInverted", "C215BlightedSepulcher_09")
	self:PushText("VoiceOfCasparos", "C215BlightedSepulcher_10")
end
