-- Chapter 3, step 9: two brigands step onto the pilgrims' path and demand a toll.
C310ABandits = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C310ABandits:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Brigand1")
	self:ShowCharacterRightZoomed("Brigand2")
	self:PushText("Brigand1", "C310ABandits_01")
	self:PushText("PlayerCharacter", "C310ABandits_02")
	self:PushText("Brigand1", "C310ABandits_03")
	self:PushText("Brigand2", "C310ABandits_04")
	self:PushText("Brigand1", "C310ABandits_05")
	self:PushText("PlayerCharacter", "C310ABandits_06")
	self:PushText("Brigand1", "C310ABandits_07")
	self:PushText("PlayerCharacter", "C310ABandits_08")
end
