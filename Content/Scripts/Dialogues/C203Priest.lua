-- Chapter 2, step 2, on the road: Sister Sethna of the sanctuary blesses a dead man in the road; the Sisters have no answer to the rising.
C203Priest = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C203Priest:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Sethna")
	self:PushText("Sethna", "C203Priest_01")
	self:PushText("TyrfoltInverted", "C203Priest_02")
	self:PushText("Sethna", "C203Priest_03")
	self:PushText("PlayerCharacter", "C203Priest_04")
	self:PushText("Sethna", "C203Priest_05")
	self:PushText("TyrfoltInverted", "C203Priest_06")
	self:PushText("Sethna", "C203Priest_07")
	self:PushText("PlayerCharacter", "C203Priest_08")
	self:PushText("Sethna", "C203Priest_09")
	self:PushText("TyrfoltInverted", "C203Priest_10")
	self:PushText("Sethna", "C203Priest_11")
end
