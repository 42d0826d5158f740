-- Chapter 5, step 13: the second night's wraith smells the first one's end on the hero, and speaks of the Seat gone cold.
C509Wraiths2 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C509Wraiths2:Play()
	self:PlaySoundEffect("chill1.ogg")
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Wraith2")
	self:PushText("Wraith2", "C509Wraiths2_01")
	self:PushText("PlayerCharacter", "C509Wraiths2_02")
	self:PushText("Wraith2", "C509Wraiths2_03")
	self:PushText("PlayerCharacter", "C509Wraiths2_04")
	self:PushText("Wraith2", "C509Wraiths2_05")
	self:PushText("PlayerCharacter", "C509Wraiths2_06")
	self:PushText("Wraith2", "C509Wraiths2_07")
end
