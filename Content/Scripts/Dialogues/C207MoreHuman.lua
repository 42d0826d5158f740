-- Chapter 2, step 5, on the road: Tyrfolt says the hero looks more human than the day he found them.
C207MoreHuman = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C207MoreHuman:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C207MoreHuman_01")
	self:PushText("PlayerCharacter", "C207MoreHuman_02")
	self:PushText("Tyrfolt", "C207MoreHuman_03")
	self:PushText("PlayerCharacter", "C207MoreHuman_04")
	self:PushText("Tyrfolt", "C207MoreHuman_05")
	self:PushText("PlayerCharacter", "C207MoreHuman_06")
	self:PushText("Tyrfolt", "C207MoreHuman_07")
	self:PushText("PlayerCharacter", "C207MoreHuman_08")
	self:PushText("Tyrfolt", "C207MoreHuman_09")
end
