-- Chapter 5, step 31: the second assault; a cultist comes over the wall himself, eager to bleed for his master.
C528Besieged2 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C528Besieged2:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Cultist")
	self:PushText("Cultist", "C528Besieged2_01")
	self:PushText("PlayerCharacter", "C528Besieged2_02")
	self:PushText("Cultist", "C528Besieged2_03")
	self:PushText("TyrfoltInverted", "C528Besieged2_04")
	self:PushText("Cultist", "C528Besieged2_05")
	self:PushText("TyrfoltInverted", "C528Besieged2_06")
	self:PushText("PlayerCharacter", "C528Besieged2_07")
end
