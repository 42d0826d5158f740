-- Chapter 4, step 1: on the road to the river, Tyrfolt and the hero work out that legs will not catch a boat.
C402ABoat = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C402ABoat:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C402ABoat_01")
	self:PushText("PlayerCharacter", "C402ABoat_02")
	self:PushText("Tyrfolt", "C402ABoat_03")
	self:PushText("PlayerCharacter", "C402ABoat_04")
	self:PushText("Tyrfolt", "C402ABoat_05")
	self:PushText("PlayerCharacter", "C402ABoat_06")
	self:PushText("Tyrfolt", "C402ABoat_07")
	self:PushText("PlayerCharacter", "C402ABoat_08")
end
