-- Chapter 5, step 14: the eldest wraith, once a pilgrim, talks before it eats: the warrior on the Seat no longer drives the dead away.
C510Wraiths3 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C510Wraiths3:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Wraith3")
	self:PushText("Wraith3", "C510Wraiths3_01")
	self:PushText("PlayerCharacter", "C510Wraiths3_02")
	self:PushText("Wraith3", "C510Wraiths3_03")
	self:PushText("PlayerCharacter", "C510Wraiths3_04")
	self:PushText("Wraith3", "C510Wraiths3_05")
	self:PushText("PlayerCharacter", "C510Wraiths3_06")
	self:PushText("Wraith3", "C510Wraiths3_07")
	self:PushText("PlayerCharacter", "C510Wraiths3_08")
	self:PushText("Wraith3", "C510Wraiths3_09")
end
