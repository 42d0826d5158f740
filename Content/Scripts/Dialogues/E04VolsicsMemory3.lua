-- Chapter 7, step 6: the third memory: on a night of storm Vrasuga keeps the watch and lets a wind pass to the Eye; Volsic wakes too late.
E04VolsicsMemory3 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function E04VolsicsMemory3:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:PushText("PlayerCharacter", "E04VolsicsMemory3_01")
	self:ShowBubble("E04VolsicsMemory3_BUBBLE_1")
	self:ShowCharacterRight("VrasugaYoung")
	self:PlaySoundEffect("thunder1.ogg")
	self:PushText("VrasugaYoung", "E04VolsicsMemory3_02")
	self:PushText("VrasugaYoung", "E04VolsicsMemory3_03")
	self:PushText("VrasugaYoung", "E04VolsicsMemory3_04")
	self:PushText("VrasugaYoung", "E04VolsicsMemory3_05")
	self:PushText("VrasugaYoung", "E04VolsicsMemory3_06")
	self:PlaySoundEffect("thunder2.ogg")
	self:ShowCharacterLeftZoomed("VolsicInverted")
	self:PushText("VolsicInverted", "E04VolsicsMemory3_07")
	self:PushText("VrasugaYoung", "E04VolsicsMemory3_08")
	self:PushText("VolsicInverted", "E04VolsicsMemory3_09")
	self:PushText("VrasugaYoung", "E04VolsicsMemory3_10")
	self:PushText("VolsicInverted", "E04VolsicsMemory3_11")
	self:HideCharacter("VrasugaYoung")
	self:HideCharacter("VolsicInverted")
	self:PushText("PlayerCharacter", "E04VolsicsMemory3_12")
	self:PushText("PlayerCharacter", "E04VolsicsMemory3_13")
end
