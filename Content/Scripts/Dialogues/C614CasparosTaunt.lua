-- Chapter 6, step 17: the dark thing beaten, a wicked spirit rises and Casparos speaks through it.
C614CasparosTaunt = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C614CasparosTaunt:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("EvilSpirit")
	self:PushText("EvilSpirit", "C614CasparosTaunt_01")
	self:ShowCharacterRightZoomed("CasparosVoice")
	self:PushText("CasparosVoice", "C614CasparosTaunt_02")
	self:PushText("PlayerCharacter", "C614CasparosTaunt_03")
	self:PushText("CasparosVoice", "C614CasparosTaunt_04")
	self:PushText("CasparosVoice", "C614CasparosTaunt_05")
	self:PushText("PlayerCharacter", "C614CasparosTaunt_06")
	self:PushText("CasparosVoice", "C614CasparosTaunt_07")
	self:PushText("PlayerCharacter", "C614CasparosTaunt_08")
	self:PushText("CasparosVoice", "C614CasparosTaunt_09")
	self:HideCharacter("CasparosVoice")
	self:PushText("EvilSpirit", "C614CasparosTaunt_10")
end
