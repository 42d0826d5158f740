-- Chapter 2, step 15, at the Inn: Roth's pie and Roth's old stories, of the Lady, of the Eye, and of a witch in the hills who sees the storm-taken.
C219MythsAndPie = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C219MythsAndPie:Play()
	self:PlayMusic("InnThemeLong.ogg", false)
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Innkeep")
	self:PushText("Innkeep", "C219MythsAndPie_01")
	self:PushText("PlayerCharacter", "C219MythsAndPie_02")
	self:PushText("Innkeep", "C219MythsAndPie_03")
	self:PushText("TyrfoltInverted", "C219MythsAndPie_04")
	self:PushText("Innkeep", "C219MythsAndPie_05")
	self:PushText("TyrfoltInverted", "C219MythsAndPie_06")
	self:PushText("PlayerCharacter", "C219MythsAndPie_07")
	self:PushText("Innkeep", "C219MythsAndPie_08")
	self:PushText("PlayerCharacter", "C219MythsAndPie_09")
	self:PushText("Innkeep", "C219MythsAndPie_10")
	self:Wait()
	self:PushText("TyrfoltInverted", "C219MythsAndPie_11")
	self:PushText("Innkeep", "C219MythsAndPie_12")
	self:PushText("Innkeep", "C219MythsAndPie_13")
	self:PushText("PlayerCharacter", "C219MythsAndPie_14")
	self:PushText("Innkeep", "C219MythsAndPie_15")
	self:PushText("TyrfoltInverted", "C219MythsAndPie_16")
	self:PushText("Innkeep", "C219MythsAndPie_17")
	self:PushText("PlayerCharacter", "C219MythsAndPie_18")
	self:PushText("Innkeep", "C219MythsAndPie_19")
	self:PushText("TyrfoltInverted", "C219MythsAndPie_20")
	self:PushText("Innkeep", "C219MythsAndPie_21")
end
