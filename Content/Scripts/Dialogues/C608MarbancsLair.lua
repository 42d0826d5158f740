-- Chapter 6, step 11: in Urtana's old den the foul presence is Marbanc, who lives there now and can build a memory device, for a price.
C608MarbancsLair = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C608MarbancsLair:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Marbanc")
	self:PushText("Marbanc", "C608MarbancsLair_01")
	self:PushText("PlayerCharacter", "C608MarbancsLair_02")
	self:PushText("Marbanc", "C608MarbancsLair_03")
	self:PushText("PlayerCharacter", "C608MarbancsLair_04")
	self:PushText("Marbanc", "C608MarbancsLair_05")
	self:PushText("Marbanc", "C608MarbancsLair_06")
	self:PushText("PlayerCharacter", "C608MarbancsLair_07")
	self:PushText("Marbanc", "C608MarbancsLair_08")
	self:PushText("Marbanc", "C608MarbancsLair_09")
	self:PushText("PlayerCharacter", "C608MarbancsLair_10")
	self:PushText("Marbanc", "C608MarbancsLair_11")
end
