-- Chapter 4, step 13: at Talonpoint, Vrasuga's lieutenant Tamara reports that the cabal's riders took a bound woman up the sanctuary road.
C412Talonpoint = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C412Talonpoint:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("VrasugaInverted")
	self:ShowCharacterRight("Tamara")
	self:PushText("Tamara", "C412Talonpoint_01")
	self:PushText("VrasugaInverted", "C412Talonpoint_02")
	self:PushText("Tamara", "C412Talonpoint_03")
	self:PushText("PlayerCharacter", "C412Talonpoint_04")
	self:PushText("Tamara", "C412Talonpoint_05")
	self:PushText("PlayerCharacter", "C412Talonpoint_06")
	self:PushText("Tamara", "C412Talonpoint_07")
	self:PushText("VrasugaInverted", "C412Talonpoint_08")
	self:PushText("PlayerCharacter", "C412Talonpoint_09")
	self:PushText("VrasugaInverted", "C412Talonpoint_10")
	self:PushText("Tamara", "C412Talonpoint_11")
	self:PushText("VrasugaInverted", "C412Talonpoint_12")
end
