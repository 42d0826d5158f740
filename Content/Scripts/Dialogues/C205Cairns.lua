-- Chapter 2, step 4: the cairns stand open, and their old dead come down the mound, angry.
C205Cairns = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C205Cairns:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C205Cairns_01")
	self:PushText("PlayerCharacter", "C205Cairns_02")
	self:PushText("Tyrfolt", "C205Cairns_03")
	self:PushText("PlayerCharacter", "C205Cairns_04")
	self:PushText("Tyrfolt", "C205Cairns_05")
	self:PushText("PlayerCharacter", "C205Cairns_06")
	self:PushText("Tyrfolt", "C205Cairns_07")
end
