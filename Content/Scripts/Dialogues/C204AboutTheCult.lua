-- Chapter 2, step 3, on the road: before they part, Sethna tells of the Grey Cabal and of the cairns where the dead are thickest.
C204AboutTheCult = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C204AboutTheCult:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Sethna")
	self:PushText("Sethna", "C204AboutTheCult_01")
	self:PushText("TyrfoltInverted", "C204AboutTheCult_02")
	self:PushText("Sethna", "C204AboutTheCult_03")
	self:PushText("PlayerCharacter", "C204AboutTheCult_04")
	self:PushText("Sethna", "C204AboutTheCult_05")
	self:PushText("TyrfoltInverted", "C204AboutTheCult_06")
	self:PushText("Sethna", "C204AboutTheCult_07")
	self:PushText("PlayerCharacter", "C204AboutTheCult_08")
	self:PushText("Sethna", "C204AboutTheCult_09")
	self:PushText("TyrfoltInverted", "C204AboutTheCult_10")
end
