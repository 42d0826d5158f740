-- Chapter 6, step 22: on the ramparts Casparos comes for his prisoner, courteous to the last, and will not be refused.
C621CasparosFight = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C621CasparosFight:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("EstieInverted")
	self:ShowCharacterRight("Casparos")
	self:PushText("Casparos", "C621CasparosFight_01")
	self:PushText("EstieInverted", "C621CasparosFight_02")
	self:PushText("Casparos", "C621CasparosFight_03")
	self:PushText("Casparos", "C621CasparosFight_04")
	self:PushText("PlayerCharacter", "C621CasparosFight_05")
	self:PushText("Casparos", "C621CasparosFight_06")
	self:PushText("PlayerCharacter", "C621CasparosFight_07")
	self:PushText("Casparos", "C621CasparosFight_08")
	self:PushText("EstieInverted", "C621CasparosFight_09")
	self:PushText("Casparos", "C621CasparosFight_10")
end
