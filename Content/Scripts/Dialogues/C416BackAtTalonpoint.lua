-- Chapter 4, step 17: back at Talonpoint, with the trail gone cold, Vrasuga lays out her plan: the Vault of Tithes and the sphinx that keeps the Lady's due.
C416BackAtTalonpoint = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C416BackAtTalonpoint:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("VrasugaInverted")
	self:ShowCharacterRight("Tamara")
	self:PushText("Tamara", "C416BackAtTalonpoint_01")
	self:PushText("VrasugaInverted", "C416BackAtTalonpoint_02")
	self:PushText("PlayerCharacter", "C416BackAtTalonpoint_03")
	self:PushText("VrasugaInverted", "C416BackAtTalonpoint_04")
	self:PushText("VrasugaInverted", "C416BackAtTalonpoint_05")
	self:PushText("PlayerCharacter", "C416BackAtTalonpoint_06")
	self:PushText("VrasugaInverted", "C416BackAtTalonpoint_07")
	self:PushText("Tamara", "C416BackAtTalonpoint_08")
	self:PushText("VrasugaInverted", "C416BackAtTalonpoint_09")
	self:PushText("PlayerCharacter", "C416BackAtTalonpoint_10")
	self:PushText("VrasugaInverted", "C416BackAtTalonpoint_11")
	self:PushText("Tamara", "C416BackAtTalonpoint_12")
end
