-- Chapter 6, step 9: on the road people speak of something foul at Urtana's old den, and Sethna guesses who.
C607SomethingFoul = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C607SomethingFoul:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Sethna")
	self:PushText("Sethna", "C607SomethingFoul_01")
	self:PushText("PlayerCharacter", "C607SomethingFoul_02")
	self:PushText("Sethna", "C607SomethingFoul_03")
	self:PushText("PlayerCharacter", "C607SomethingFoul_04")
	self:PushText("Sethna", "C607SomethingFoul_05")
end
