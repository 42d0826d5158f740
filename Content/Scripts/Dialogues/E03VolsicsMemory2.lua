-- Chapter 7, step 5: the second memory: Vrasuga, grown, asks to look into the Eye to bring rain, and Volsic refuses her.
E03VolsicsMemory2 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function E03VolsicsMemory2:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:PushText("PlayerCharacter", "E03VolsicsMemory2_01")
	self:ShowCharacterLeftZoomed("VolsicInverted")
	self:ShowCharacterRight("VrasugaYoung")
	self:PushText("VrasugaYoung", "E03VolsicsMemory2_02")
	self:PushText("VolsicInverted", "E03VolsicsMemory2_03")
	self:PushText("VrasugaYoung", "E03VolsicsMemory2_04")
	self:PushText("VolsicInverted", "E03VolsicsMemory2_05")
	self:PushText("VrasugaYoung", "E03VolsicsMemory2_06")
	self:PushText("VolsicInverted", "E03VolsicsMemory2_07")
	self:PushText("VrasugaYoung", "E03VolsicsMemory2_08")
	self:PushText("VolsicInverted", "E03VolsicsMemory2_09")
	self:PushText("VrasugaYoung", "E03VolsicsMemory2_10")
	self:ShowBubble("E03VolsicsMemory2_BUBBLE_1")
	self:HideCharacter("VrasugaYoung")
	self:HideCharacter("VolsicInverted")
	self:PushText("PlayerCharacter", "E03VolsicsMemory2_11")
	self:PushText("PlayerCharacter", "E03VolsicsMemory2_12")
end
