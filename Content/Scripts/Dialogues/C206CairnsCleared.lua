-- Chapter 2, step 4, the cairns' dead laid: the graves were opened like doors, and nothing was taken.
C206CairnsCleared = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C206CairnsCleared:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C206CairnsCleared_01")
	self:PushText("PlayerCharacter", "C206CairnsCleared_02")
	self:PushText("Tyrfolt", "C206CairnsCleared_03")
	self:PushText("PlayerCharacter", "C206CairnsCleared_04")
	self:PushText("Tyrfolt", "C206CairnsCleared_05")
	self:PushText("PlayerCharacter", "C206CairnsCleared_06")
	self:PushText("Tyrfolt", "C206CairnsCleared_07")
	self:PushText("PlayerCharacter", "C206CairnsCleared_08")
	self:PushText("Tyrfolt", "C206CairnsCleared_09")
end
