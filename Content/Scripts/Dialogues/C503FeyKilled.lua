-- Chapter 5, step 7: the fifth huntsman is laid; the fey captain keeps the hunt's word and tells the way to the Eye: past the immortal warrior.
C503FeyKilled = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C503FeyKilled:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("VrasugaInverted")
	self:ShowCharacterRight("FeyCaptain")
	self:PushText("FeyCaptain", "C503FeyKilled_01")
	self:PushText("PlayerCharacter", "C503FeyKilled_02")
	self:PushText("FeyCaptain", "C503FeyKilled_03")
	self:PushText("VrasugaInverted", "C503FeyKilled_04")
	self:PushText("FeyCaptain", "C503FeyKilled_05")
	self:PushText("VrasugaInverted", "C503FeyKilled_06")
	self:PushText("FeyCaptain", "C503FeyKilled_07")
	self:PushText("PlayerCharacter", "C503FeyKilled_08")
	self:PushText("FeyCaptain", "C503FeyKilled_09")
	self:PushText("VrasugaInverted", "C503FeyKilled_10")
	self:PushText("PlayerCharacter", "C503FeyKilled_11")
	self:PushText("VrasugaInverted", "C503FeyKilled_12")
	self:PushText("FeyCaptain", "C503FeyKilled_13")
end
