-- Chapter 6, step 22: at the Inn, Estie, thin and alive, wakes by the fire; Casparos's mark is in her blood, and he will come for her.
C620Reunion = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C620Reunion:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Estie")
	self:PushText("Estie", "C620Reunion_01")
	self:PushText("PlayerCharacter", "C620Reunion_02")
	self:PushText("Estie", "C620Reunion_03")
	self:PushText("PlayerCharacter", "C620Reunion_04")
	self:PushText("Estie", "C620Reunion_05")
	self:PushText("PlayerCharacter", "C620Reunion_06")
	self:PushText("Estie", "C620Reunion_07")
	self:PushText("PlayerCharacter", "C620Reunion_08")
	self:PushText("Estie", "C620Reunion_09")
	self:PushText("Estie", "C620Reunion_10")
	self:PushText("PlayerCharacter", "C620Reunion_11")
	self:PushText("Estie", "C620Reunion_12")
	self:PushText("PlayerCharacter", "C620Reunion_13")
	self:PushText("Estie", "C620Reunion_14")
end
