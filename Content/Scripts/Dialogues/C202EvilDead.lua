-- Chapter 2, step 1, on the road: the dead have walked the Lowlands since the storm, and Tyrfolt buries them a second time.
C202EvilDead = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C202EvilDead:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("PlayerCharacter", "C202EvilDead_01")
	self:PushText("Tyrfolt", "C202EvilDead_02")
	self:PushText("PlayerCharacter", "C202EvilDead_03")
	self:PushText("Tyrfolt", "C202EvilDead_04")
	self:PushText("PlayerCharacter", "C202EvilDead_05")
	self:PushText("Tyrfolt", "C202EvilDead_06")
	self:PushText("PlayerCharacter", "C202EvilDead_07")
	self:PushText("Tyrfolt", "C202EvilDead_08")
	self:PushText("PlayerCharacter", "C202EvilDead_09")
	self:PushText("Tyrfolt", "C202EvilDead_10")
end
