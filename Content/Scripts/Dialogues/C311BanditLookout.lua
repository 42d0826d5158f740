-- Chapter 3, step 10, at the stronghold's gate: the jumpy lookout raises the alarm.
C311BanditLookout = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C311BanditLookout:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("BanditLookout")
	self:PushText("BanditLookout", "C311BanditLookout_01")
	self:PushText("PlayerCharacter", "C311BanditLookout_02")
	self:PushText("BanditLookout", "C311BanditLookout_03")
	self:PushText("PlayerCharacter", "C311BanditLookout_04")
	self:PushText("BanditLookout", "C311BanditLookout_05")
	self:PushText("PlayerCharacter", "C311BanditLookout_06")
end
