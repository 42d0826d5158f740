-- Chapter 5, step 19: after the third night Bascaru walks out of the snow: Volsic died on the Seat long ago, his memories sleep in it; go down.
C516BascaruInTheWastes = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C516BascaruInTheWastes:Play()
	self:ShowBubble("C516BascaruInTheWastes_BUBBLE_1")
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("VrasugaInverted")
	self:ShowCharacterRight("Bascaru")
	self:PushText("Bascaru", "C516BascaruInTheWastes_01")
	self:PushText("PlayerCharacter", "C516BascaruInTheWastes_02")
	self:PushText("Bascaru", "C516BascaruInTheWastes_03")
	self:PushText("VrasugaInverted", "C516BascaruInTheWastes_04")
	self:PushText("Bascaru", "C516BascaruInTheWastes_05")
	self:PushText("PlayerCharacter", "C516BascaruInTheWastes_06")
	self:PushText("Bascaru", "C516BascaruInTheWastes_07")
	self:PushText("VrasugaInverted", "C516BascaruInTheWastes_08")
	self:PushText("Bascaru", "C516BascaruInTheWastes_09")
	self:PushText("PlayerCharacter", "C516BascaruInTheWastes_10")
	self:PushText("Bascaru", "C516BascaruInTheWastes_11")
	self:PushText("VrasugaInverted", "C516BascaruInTheWastes_12")
	self:PushText("Bascaru", "C516BascaruInTheWastes_13")
	self:PushText("PlayerCharacter", "C516BascaruInTheWastes_14")
	self:PushText("Bascaru", "C516BascaruInTheWastes_15")
end
