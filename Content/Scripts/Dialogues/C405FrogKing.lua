-- Chapter 4, step 4: Tyrfolt knows the frog king from his own fens, and says where to sleep while they wait for it to surface.
C405FrogKing = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C405FrogKing:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("PlayerCharacter", "C405FrogKing_01")
	self:PushText("Tyrfolt", "C405FrogKing_02")
	self:PushText("PlayerCharacter", "C405FrogKing_03")
	self:PushText("Tyrfolt", "C405FrogKing_04")
	self:PushText("Tyrfolt", "C405FrogKing_05")
	self:PushText("PlayerCharacter", "C405FrogKing_06")
	self:PushText("Tyrfolt", "C405FrogKing_07")
	self:PushText("PlayerCharacter", "C405FrogKing_08")
	self:PushText("Tyrfolt", "C405FrogKing_09")
end
