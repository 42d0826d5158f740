-- Chapter 4, step 11: the Merrow Inn's stable boy keeps pigeons, and talks about every one of them before he will sell one.
C410MessengerPigeon = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C410MessengerPigeon:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("StableBoy")
	self:PushText("StableBoy", "C410MessengerPigeon_01")
	self:PushText("PlayerCharacter", "C410MessengerPigeon_02")
	self:PushText("StableBoy", "C410MessengerPigeon_03")
	self:PushText("PlayerCharacter", "C410MessengerPigeon_04")
	self:PushText("StableBoy", "C410MessengerPigeon_05")
	self:PushText("PlayerCharacter", "C410MessengerPigeon_06")
	self:PushText("StableBoy", "C410MessengerPigeon_07")
	self:PushText("PlayerCharacter", "C410MessengerPigeon_08")
	self:PushText("StableBoy", "C410MessengerPigeon_09")
end
