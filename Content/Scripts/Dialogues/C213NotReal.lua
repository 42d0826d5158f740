-- Chapter 2, step 10, on the road: the hero wonders whether Hazelhedge and Estie were real or the drink; Tyrfolt buried its folk.
C213NotReal = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C213NotReal:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("PlayerCharacter", "C213NotReal_01")
	self:PushText("Tyrfolt", "C213NotReal_02")
	self:PushText("PlayerCharacter", "C213NotReal_03")
	self:PushText("Tyrfolt", "C213NotReal_04")
	self:PushText("PlayerCharacter", "C213NotReal_05")
	self:PushText("Tyrfolt", "C213NotReal_06")
	self:PushText("PlayerCharacter", "C213NotReal_07")
	self:PushText("Tyrfolt", "C213NotReal_08")
end
