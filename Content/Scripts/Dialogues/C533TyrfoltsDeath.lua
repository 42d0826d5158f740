-- Chapter 5, step 36, in the foothills: a day short of his fens, Tyrfolt dies of his wounds by a stream, with one last joke.
C533TyrfoltsDeath = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C533TyrfoltsDeath:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C533TyrfoltsDeath_01")
	self:PushText("PlayerCharacter", "C533TyrfoltsDeath_02")
	self:PushText("Tyrfolt", "C533TyrfoltsDeath_03")
	self:PushText("PlayerCharacter", "C533TyrfoltsDeath_04")
	self:PushText("Tyrfolt", "C533TyrfoltsDeath_05")
	self:PushText("PlayerCharacter", "C533TyrfoltsDeath_06")
	self:PushText("Tyrfolt", "C533TyrfoltsDeath_07")
	self:PushText("PlayerCharacter", "C533TyrfoltsDeath_08")
	self:PushText("Tyrfolt", "C533TyrfoltsDeath_09")
	self:PushText("PlayerCharacter", "C533TyrfoltsDeath_10")
	self:PushText("Tyrfolt", "C533TyrfoltsDeath_11")
	self:PushText("PlayerCharacter", "C533TyrfoltsDeath_12")
	self:PushText("Tyrfolt", "C533TyrfoltsDeath_13")
	self:Wait()
	self:ShowCharacterDeath("Tyrfolt")
	self:HideCharacter("Tyrfolt")
	self:PushText("PlayerCharacter", "C533TyrfoltsDeath_14")
end
