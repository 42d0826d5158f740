-- Chapter 7, step 3: at the Seat of the Immortal Warrior the memory device wakes Volsic's first memory: the old Warden teaching his young pupil.
E02VolsicsMemory1 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function E02VolsicsMemory1:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:PushText("PlayerCharacter", "E02VolsicsMemory1_01")
	self:ShowBubble("E02VolsicsMemory1_BUBBLE_1")
	self:ShowCharacterLeftZoomed("VolsicInverted")
	self:ShowCharacterRight("VrasugaYoung")
	self:PushText("VolsicInverted", "E02VolsicsMemory1_02")
	self:PushText("VrasugaYoung", "E02VolsicsMemory1_03")
	self:PushText("VolsicInverted", "E02VolsicsMemory1_04")
	self:PushText("PlayerCharacter", "E02VolsicsMemory1_05")
	self:PushText("VrasugaYoung", "E02VolsicsMemory1_06")
	self:PushText("VolsicInverted", "E02VolsicsMemory1_07")
	self:PushText("VrasugaYoung", "E02VolsicsMemory1_08")
	self:PushText("VolsicInverted", "E02VolsicsMemory1_09")
	self:PushText("VrasugaYoung", "E02VolsicsMemory1_10")
	self:PushText("VolsicInverted", "E02VolsicsMemory1_11")
	self:PushText("PlayerCharacter", "E02VolsicsMemory1_12")
	self:ShowBubble("E02VolsicsMemory1_BUBBLE_2")
	self:HideCharacter("VolsicInverted")
	self:HideCharacter("VrasugaYoung")
	self:PushText("PlayerCharacter", "E02VolsicsMemory1_13")
end
