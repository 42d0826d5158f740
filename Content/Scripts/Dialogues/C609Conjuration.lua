-- Chapter 6, step 12: Marbanc's first conjuring holds; the device needs four rarer things, and a living mind to try it on.
C609Conjuration = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C609Conjuration:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("MarbancInverted")
	self:PushText("MarbancInverted", "C609Conjuration_01")
	self:PlaySoundEffect("Hex1.ogg")
	self:ShowBubble("C609Conjuration_BUBBLE_1")
	self:PushText("PlayerCharacter", "C609Conjuration_02")
	self:PushText("MarbancInverted", "C609Conjuration_03")
	self:PushText("MarbancInverted", "C609Conjuration_04")
	self:PushText("MarbancInverted", "C609Conjuration_05")
	self:PushText("PlayerCharacter", "C609Conjuration_06")
	self:PushText("MarbancInverted", "C609Conjuration_07")
	self:PushText("PlayerCharacter", "C609Conjuration_08")
	self:PushText("MarbancInverted", "C609Conjuration_09")
	self:PushText("PlayerCharacter", "C609Conjuration_10")
end
