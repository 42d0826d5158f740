-- Chapter 3, step 2, leaving the hilltop village: the goodwife begs the hero to carry the village's tribute to the witch.
C303TributeForTheWitch = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C303TributeForTheWitch:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Peasant2")
	self:PushText("Peasant2", "C303TributeForTheWitch_01")
	self:PushText("PlayerCharacter", "C303TributeForTheWitch_02")
	self:PushText("Peasant2", "C303TributeForTheWitch_03")
	self:PushText("PlayerCharacter", "C303TributeForTheWitch_04")
	self:PushText("Peasant2", "C303TributeForTheWitch_05")
	self:PushText("PlayerCharacter", "C303TributeForTheWitch_06")
	self:PushText("Peasant2", "C303TributeForTheWitch_07")
	self:PushText("PlayerCharacter", "C303TributeForTheWitch_08")
	self:PushText("Peasant2", "C303TributeForTheWitch_09")
end
