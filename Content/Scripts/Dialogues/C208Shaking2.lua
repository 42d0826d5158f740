-- Chapter 2, step 6, on the road: the hero's hands shake again; Tyrfolt offers his flask and thinks better of it.
C208Shaking2 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C208Shaking2:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C208Shaking2_01")
	self:PushText("PlayerCharacter", "C208Shaking2_02")
	self:PushText("Tyrfolt", "C208Shaking2_03")
	self:PushText("PlayerCharacter", "C208Shaking2_04")
	self:PushText("Tyrfolt", "C208Shaking2_05")
	self:PushText("PlayerCharacter", "C208Shaking2_06")
	self:PushText("Tyrfolt", "C208Shaking2_07")
	self:PushText("PlayerCharacter", "C208Shaking2_08")
	self:PushText("Tyrfolt", "C208Shaking2_09")
end
