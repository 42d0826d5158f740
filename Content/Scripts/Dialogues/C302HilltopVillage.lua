-- Chapter 3, step 1: in the hilltop village the witch's tribute is late, and nobody dares carry it.
C302HilltopVillage = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C302HilltopVillage:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Peasant2")
	self:PushText("Peasant2", "C302HilltopVillage_01")
	self:PushText("PlayerCharacter", "C302HilltopVillage_02")
	self:ShowCharacterRightZoomed("Peasant3")
	self:PushText("Peasant3", "C302HilltopVillage_03")
	self:PushText("Peasant2", "C302HilltopVillage_04")
	self:PushText("PlayerCharacter", "C302HilltopVillage_05")
	self:PushText("Peasant2", "C302HilltopVillage_06")
	self:PushText("Peasant3", "C302HilltopVillage_07")
	self:PushText("Peasant2", "C302HilltopVillage_08")
	self:PushText("PlayerCharacter", "C302HilltopVillage_09")
end
