-- Chapter 5, step 31: the east wall of the sanctuary gives way; Masha sends the children down the high road to Roth's cellar, and a cultist comes over the rubble, eager to bleed for his master.
C528Besieged2 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C528Besieged2:Play()
	self:ShowBubble("C528Besieged2_BUBBLE_1")
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Masha")
	self:PushText("Masha", "C528Besieged2_01")
	self:PushText("PlayerCharacter", "C528Besieged2_02")
	self:PushText("Masha", "C528Besieged2_03")
	self:PushText("TyrfoltInverted", "C528Besieged2_04")
	self:PushUnblockingText("Masha", "C528Besieged2_05")
	self:PlaySoundEffect("thunder2.ogg")
	self:ShowBubble("C528Besieged2_BUBBLE_2")
	self:ShowCharacterRight("Cultist")
	self:PushText("Cultist", "C528Besieged2_06")
	self:PushText("PlayerCharacter", "C528Besieged2_07")
	self:PushText("Cultist", "C528Besieged2_08")
	self:PushText("TyrfoltInverted", "C528Besieged2_09")
	self:PushText("Cultist", "C528Besieged2_10")
	self:PushText("TyrfoltInverted", "C528Besieged2_11")
	self:PushText("PlayerCharacter", "C528Besieged2_12")
end
