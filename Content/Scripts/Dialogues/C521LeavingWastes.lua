-- Chapter 5, step 24: down out of the snow into the river country; Tyrfolt greets the grass, and the hero wants to see one spring.
C521LeavingWastes = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C521LeavingWastes:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C521LeavingWastes_01")
	self:PushText("PlayerCharacter", "C521LeavingWastes_02")
	self:PushText("Tyrfolt", "C521LeavingWastes_03")
	self:PushText("PlayerCharacter", "C521LeavingWastes_04")
	self:PushText("Tyrfolt", "C521LeavingWastes_05")
	self:PushText("PlayerCharacter", "C521LeavingWastes_06")
	self:PushText("Tyrfolt", "C521LeavingWastes_07")
	self:PushText("PlayerCharacter", "C521LeavingWastes_08")
	self:PushText("Tyrfolt", "C521LeavingWastes_09")
end
