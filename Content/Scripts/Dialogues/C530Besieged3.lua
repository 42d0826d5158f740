-- Chapter 5, step 33: the yard fence of Roth's Inn breaks, and the cabal pours in looking for the children in the cellar.
C530Besieged3 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C530Besieged3:Play()
	self:PlaySoundEffect("thunder2.ogg")
	self:ShowBubble("C530Besieged3_BUBBLE_1")
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:PushText("TyrfoltInverted", "C530Besieged3_01")
	self:ShowCharacterRight("Cultist")
	self:PushText("Cultist", "C530Besieged3_02")
	self:PushText("PlayerCharacter", "C530Besieged3_03")
	self:PushText("TyrfoltInverted", "C530Besieged3_04")
	self:PushText("Cultist", "C530Besieged3_05")
	self:PushText("PlayerCharacter", "C530Besieged3_06")
	self:PushText("TyrfoltInverted", "C530Besieged3_07")
end
