-- Chapter 2, step 8, on the road: the hero's anger at the Lady; Tyrfolt has buried too many to be angry at the sky.
C211AngryWithTheGoddess = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C211AngryWithTheGoddess:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("PlayerCharacter", "C211AngryWithTheGoddess_01")
	self:PushText("Tyrfolt", "C211AngryWithTheGoddess_02")
	self:PushText("PlayerCharacter", "C211AngryWithTheGoddess_03")
	self:PushText("Tyrfolt", "C211AngryWithTheGoddess_04")
	self:PushText("PlayerCharacter", "C211AngryWithTheGoddess_05")
	self:PushText("Tyrfolt", "C211AngryWithTheGoddess_06")
	self:PushText("PlayerCharacter", "C211AngryWithTheGoddess_07")
	self:PushText("Tyrfolt", "C211AngryWithTheGoddess_08")
	self:PushText("PlayerCharacter", "C211AngryWithTheGoddess_09")
	self:PushText("Tyrfolt", "C211AngryWithTheGoddess_10")
end
