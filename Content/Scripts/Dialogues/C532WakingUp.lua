-- Chapter 5, step 34, after the defeat: the hero wakes at the Inn days later; the sanctuary held, and Tyrfolt, who carried the hero down, is badly hurt.
C532WakingUp = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C532WakingUp:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Sethna")
	self:PushText("Sethna", "C532WakingUp_01")
	self:PushText("PlayerCharacter", "C532WakingUp_02")
	self:PushText("Sethna", "C532WakingUp_03")
	self:PushText("PlayerCharacter", "C532WakingUp_04")
	self:ShowCharacterRightZoomed("Masha")
	self:PushText("Masha", "C532WakingUp_05")
	self:PushText("PlayerCharacter", "C532WakingUp_06")
	self:PushText("Masha", "C532WakingUp_07")
	self:PushText("Sethna", "C532WakingUp_08")
	self:PushText("PlayerCharacter", "C532WakingUp_09")
	self:PushText("Sethna", "C532WakingUp_10")
	self:PushText("PlayerCharacter", "C532WakingUp_11")
	self:PushText("Sethna", "C532WakingUp_12")
	self:PushText("Masha", "C532WakingUp_13")
	self:PushText("PlayerCharacter", "C532WakingUp_14")
	self:PushText("Sethna", "C532WakingUp_15")
end
