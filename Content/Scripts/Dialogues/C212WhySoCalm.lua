-- Chapter 2, step 9, on the road: why Tyrfolt is calm among the dead; he lost his wife to a fever long ago.
C212WhySoCalm = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C212WhySoCalm:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("PlayerCharacter", "C212WhySoCalm_01")
	self:PushText("Tyrfolt", "C212WhySoCalm_02")
	self:PushText("PlayerCharacter", "C212WhySoCalm_03")
	self:PushText("Tyrfolt", "C212WhySoCalm_04")
	self:PushText("PlayerCharacter", "C212WhySoCalm_05")
	self:PushText("Tyrfolt", "C212WhySoCalm_06")
	self:PushText("PlayerCharacter", "C212WhySoCalm_07")
	self:PushText("Tyrfolt", "C212WhySoCalm_08")
	self:PushText("PlayerCharacter", "C212WhySoCalm_09")
	self:PushText("Tyrfolt", "C212WhySoCalm_10")
end
