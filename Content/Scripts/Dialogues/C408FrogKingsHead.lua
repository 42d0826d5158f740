-- Chapter 4, step 9: the pirate captain takes the frog king's head and gives up a boat, and warns that grey boats watch the river below.
C408FrogKingsHead = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C408FrogKingsHead:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Pirate1")
	self:PushText("Pirate1", "C408FrogKingsHead_01")
	self:PushText("PlayerCharacter", "C408FrogKingsHead_02")
	self:PushText("Pirate1", "C408FrogKingsHead_03")
	self:PushText("Pirate1", "C408FrogKingsHead_04")
	self:PushText("PlayerCharacter", "C408FrogKingsHead_05")
	self:PushText("Pirate1", "C408FrogKingsHead_06")
	self:PushText("PlayerCharacter", "C408FrogKingsHead_07")
	self:PushText("Pirate1", "C408FrogKingsHead_08")
	self:PushText("PlayerCharacter", "C408FrogKingsHead_09")
	self:PushText("Pirate1", "C408FrogKingsHead_10")
end
