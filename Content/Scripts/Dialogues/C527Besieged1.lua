-- Chapter 5, step 30: the first assault on the sanctuary; a grey cultist calls on the Sisters to open, and something from below comes with him.
C527Besieged1 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C527Besieged1:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Cultist")
	self:PushText("Cultist", "C527Besieged1_01")
	self:PushText("TyrfoltInverted", "C527Besieged1_02")
	self:PushText("PlayerCharacter", "C527Besieged1_03")
	self:PushText("Cultist", "C527Besieged1_04")
	self:PushText("TyrfoltInverted", "C527Besieged1_05")
	self:PushText("Cultist", "C527Besieged1_06")
	self:PushText("PlayerCharacter", "C527Besieged1_07")
	self:PushText("TyrfoltInverted", "C527Besieged1_08")
end
