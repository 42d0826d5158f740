-- Chapter 2, step 11, on the road: Tyrfolt on madness, and on the Blighted Sepulcher, whose door every risen corpse faces.
C214NatureOfInsanity = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C214NatureOfInsanity:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C214NatureOfInsanity_01")
	self:PushText("PlayerCharacter", "C214NatureOfInsanity_02")
	self:PushText("Tyrfolt", "C214NatureOfInsanity_03")
	self:PushText("PlayerCharacter", "C214NatureOfInsanity_04")
	self:PushText("Tyrfolt", "C214NatureOfInsanity_05")
	self:PushText("PlayerCharacter", "C214NatureOfInsanity_06")
	self:PushText("Tyrfolt", "C214NatureOfInsanity_07")
	self:PushText("PlayerCharacter", "C214NatureOfInsanity_08")
	self:PushText("Tyrfolt", "C214NatureOfInsanity_09")
	self:PushUnblockingText("PlayerCharacter", "C214NatureOfInsanity_10")
	self:ShowQuest("QuestCasparos1", false)
	self:PushText("Tyrfolt", "C214NatureOfInsanity_11")
end
