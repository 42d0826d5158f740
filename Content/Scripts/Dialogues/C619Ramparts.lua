-- Chapter 6, step 21: at the ramparts of the burnt village a grey cultist guards the cage, and calls a dark thing down on the hero.
C619Ramparts = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C619Ramparts:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Cultist")
	self:PushText("Cultist", "C619Ramparts_01")
	self:PushText("PlayerCharacter", "C619Ramparts_02")
	self:PushText("Cultist", "C619Ramparts_03")
	self:PushText("PlayerCharacter", "C619Ramparts_04")
	self:PushText("Cultist", "C619Ramparts_05")
	self:ShowBubble("C619Ramparts_BUBBLE_1")
	self:PushText("PlayerCharacter", "C619Ramparts_06")
end
