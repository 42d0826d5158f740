-- Chapter 3, step 13, at the sanctuary: only acolytes pass the inner door, so the hero takes the vows for one night and gives their own hair; Ansel is among the acolytes.
C313CutYourHair = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C313CutYourHair:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Acolyte2")
	self:PushText("Acolyte2", "C313CutYourHair_01")
	self:PushText("TyrfoltInverted", "C313CutYourHair_02")
	self:PushText("Acolyte2", "C313CutYourHair_03")
	self:PushText("PlayerCharacter", "C313CutYourHair_04")
	self:PushText("Acolyte2", "C313CutYourHair_05")
	self:PushText("PlayerCharacter", "C313CutYourHair_06")
	self:PushText("TyrfoltInverted", "C313CutYourHair_07")
	self:PushText("PlayerCharacter", "C313CutYourHair_08")
	self:PushText("TyrfoltInverted", "C313CutYourHair_09")
	self:HideCharacter("TyrfoltInverted")
	self:PushText("Acolyte2", "C313CutYourHair_10")
	self:PushText("PlayerCharacter", "C313CutYourHair_11")
	self:PushText("Acolyte2", "C313CutYourHair_12")
	self:PushText("PlayerCharacter", "C313CutYourHair_13")
	-- The shears; then the acolyte who shows the new penitent to bed.
	self:Wait()
	self:HideCharacter("Acolyte2")
	self:ShowCharacterRight("Acolyte1")
	self:PushText("Acolyte1", "C313CutYourHair_14")
	self:PushText("PlayerCharacter", "C313CutYourHair_15")
	self:PushText("Acolyte1", "C313CutYourHair_16")
	self:PushText("PlayerCharacter", "C313CutYourHair_17")
	self:PushText("Acolyte1", "C313CutYourHair_18")
	self:PushText("PlayerCharacter", "C313CutYourHair_19")
	self:PushText("Acolyte1", "C313CutYourHair_20")
	self:PushText("PlayerCharacter", "C313CutYourHair_21")
	self:PushText("Acolyte1", "C313CutYourHair_22")
end
