-- Chapter 1, step 8 (on the road): Estie talks about Ansel, her little brother, who draws birds.
C110LittleBrother = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C110LittleBrother:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Estie")
	self:PushText("Estie", "C110LittleBrother_01")
	self:PushText("PlayerCharacter", "C110LittleBrother_02")
	self:PushText("Estie", "C110LittleBrother_03")
	self:PushText("PlayerCharacter", "C110LittleBrother_04")
	self:PushText("Estie", "C110LittleBrother_05")
	self:PushText("Estie", "C110LittleBrother_06")
	self:PushText("PlayerCharacter", "C110LittleBrother_07")
	self:PushText("Estie", "C110LittleBrother_08")
end
