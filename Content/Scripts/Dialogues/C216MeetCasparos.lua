-- Chapter 2, step 12, the keeper beaten: the voice names itself Casparos, the Lady's priest buried alive; he knows where Estie is and will say when he is free.
C216MeetCasparos = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C216MeetCasparos:Play()
	self:PlayMusic("CasparosTheme.ogg", false)
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("VoiceOfCasparos")
	self:PushText("VoiceOfCasparos", "C216MeetCasparos_01")
	self:PushText("PlayerCharacter", "C216MeetCasparos_02")
	self:PushText("VoiceOfCasparos", "C216MeetCasparos_03")
	self:PushText("TyrfoltInverted", "C216MeetCasparos_04")
	self:PushText("VoiceOfCasparos", "C216MeetCasparos_05")
	self:PushText("PlayerCharacter", "C216MeetCasparos_06")
	self:PushText("VoiceOfCasparos", "C216MeetCasparos_07")
	self:PushText("PlayerCharacter", "C216MeetCasparos_08")
	self:PushText("VoiceOfCasparos", "C216MeetCasparos_09")
	self:PushText("PlayerCharacter", "C216MeetCasparos_10")
	self:PushText("VoiceOfCasparos", "C216MeetCasparos_11")
	self:PushText("TyrfoltInverted", "C216MeetCasparos_12")
	self:PushText("VoiceOfCasparos", "C216MeetCasparos_13")
	self:PushText("PlayerCharacter", "C216MeetCasparos_14")
	self:PushText("VoiceOfCasparos", "C216MeetCasparos_15")
	self:PushText("TyrfoltInverted", "C216MeetCasparos_16")
	self:PushText("VoiceOfCasparos", "C216MeetCasparos_17")
	self:PushText("PlayerCharacter", "C216MeetCasparos_18")
	-- The sepulcher locked the location music; the road beyond it chooses its own again.
	self:UnlockLocationMusic()
end
