-- Chapter 6, step 18: at the den Marbanc finishes the memory device and tries it on the young cultist: it shows the ramparts of a burnt village, a woman, a rite.
C616AssemblingTheDevice = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C616AssemblingTheDevice:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("MarbancInverted")
	self:ShowCharacterRight("BoundCultist")
	self:PushText("MarbancInverted", "C616AssemblingTheDevice_01")
	self:PushText("BoundCultist", "C616AssemblingTheDevice_02")
	self:PushText("MarbancInverted", "C616AssemblingTheDevice_03")
	self:PlaySoundEffect("Hex1.ogg")
	self:ShowBubble("C616AssemblingTheDevice_BUBBLE_1")
	self:PushText("BoundCultist", "C616AssemblingTheDevice_04")
	self:PushText("PlayerCharacter", "C616AssemblingTheDevice_05")
	self:PushText("BoundCultist", "C616AssemblingTheDevice_06")
	self:PushText("MarbancInverted", "C616AssemblingTheDevice_07")
	self:PushText("BoundCultist", "C616AssemblingTheDevice_08")
	self:PushText("PlayerCharacter", "C616AssemblingTheDevice_09")
	self:PushText("MarbancInverted", "C616AssemblingTheDevice_10")
	self:ShowItem("MemoryDevice", true)
	self:PushText("MarbancInverted", "C616AssemblingTheDevice_11")
	self:PushText("PlayerCharacter", "C616AssemblingTheDevice_12")
	self:PushText("BoundCultist", "C616AssemblingTheDevice_13")
end
