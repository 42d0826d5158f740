-- Chapter 4, step 3: in their hideout the river pirates will lend a boat, for the head of the frog king who eats their nets.
C404TheRiverPirates = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C404TheRiverPirates:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Pirate1")
	self:ShowCharacterRightZoomed("Pirate2")
	self:PushText("Pirate2", "C404TheRiverPirates_01")
	self:PushText("Pirate1", "C404TheRiverPirates_02")
	self:PushText("PlayerCharacter", "C404TheRiverPirates_03")
	self:PushText("Pirate1", "C404TheRiverPirates_04")
	self:PushText("Pirate2", "C404TheRiverPirates_05")
	self:PushText("PlayerCharacter", "C404TheRiverPirates_06")
	self:PushText("Pirate1", "C404TheRiverPirates_07")
	self:PushText("Pirate1", "C404TheRiverPirates_08")
	self:PushText("PlayerCharacter", "C404TheRiverPirates_09")
	self:PushText("Pirate2", "C404TheRiverPirates_10")
	self:PushText("Pirate1", "C404TheRiverPirates_11")
	self:PushText("PlayerCharacter", "C404TheRiverPirates_12")
	self:PushText("Pirate1", "C404TheRiverPirates_13")
end
