-- Chapter 1, step 6: the gryphon is dead; Estie wonders who the drunk with the humming sword really is.
C108GryphonKilled = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C108GryphonKilled:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Estie")
	self:PushText("Estie", "C108GryphonKilled_01")
	self:PushText("PlayerCharacter", "C108GryphonKilled_02")
	self:PushText("Estie", "C108GryphonKilled_03")
	self:PushText("PlayerCharacter", "C108GryphonKilled_04")
	self:PushText("Estie", "C108GryphonKilled_05")
	self:PushText("PlayerCharacter", "C108GryphonKilled_06")
	self:PushText("Estie", "C108GryphonKilled_07")
end
