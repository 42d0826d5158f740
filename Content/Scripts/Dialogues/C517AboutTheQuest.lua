-- Chapter 5, step 20, on the road down: Tyrfolt asks what they are doing up here, and notices who the hero names last.
C517AboutTheQuest = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C517AboutTheQuest:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C517AboutTheQuest_01")
	self:PushText("PlayerCharacter", "C517AboutTheQuest_02")
	self:PushText("Tyrfolt", "C517AboutTheQuest_03")
	self:PushText("PlayerCharacter", "C517AboutTheQuest_04")
	self:PushText("Tyrfolt", "C517AboutTheQuest_05")
	self:PushText("PlayerCharacter", "C517AboutTheQuest_06")
	self:PushText("Tyrfolt", "C517AboutTheQuest_07")
	self:PushText("PlayerCharacter", "C517AboutTheQuest_08")
	self:PushText("Tyrfolt", "C517AboutTheQuest_09")
end
