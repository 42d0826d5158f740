-- Chapter 1, step 7 (on the road): Estie sees the hero's hands shake; the drink leaving, says the hero; the sword, thinks Estie.
C109Shaking = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C109Shaking:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Estie")
	self:PushText("Estie", "C109Shaking_01")
	self:PushText("PlayerCharacter", "C109Shaking_02")
	self:PushText("Estie", "C109Shaking_03")
	self:PushText("PlayerCharacter", "C109Shaking_04")
	self:PushText("Estie", "C109Shaking_05")
	self:PushText("PlayerCharacter", "C109Shaking_06")
	self:PushText("Estie", "C109Shaking_07")
end
