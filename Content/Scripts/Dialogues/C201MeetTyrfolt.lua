-- Chapter 2 opening: the hero wakes in the flowering fen; Tyrfolt the gravedigger fished them out of the reeds, tells of Hazelhedge's ashes and gives a sword.
C201MeetTyrfolt = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C201MeetTyrfolt:Play()
	self:PlayMusic("TyrfoltsTheme.ogg", false)
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C201MeetTyrfolt_01")
	self:PushText("PlayerCharacter", "C201MeetTyrfolt_02")
	self:PushText("Tyrfolt", "C201MeetTyrfolt_03")
	self:PushText("PlayerCharacter", "C201MeetTyrfolt_04")
	self:PushText("Tyrfolt", "C201MeetTyrfolt_05")
	self:PushText("PlayerCharacter", "C201MeetTyrfolt_06")
	self:PushText("Tyrfolt", "C201MeetTyrfolt_07")
	self:PushText("PlayerCharacter", "C201MeetTyrfolt_08")
	self:PushText("Tyrfolt", "C201MeetTyrfolt_09")
	self:PushText("PlayerCharacter", "C201MeetTyrfolt_10")
	self:PushText("Tyrfolt", "C201MeetTyrfolt_11")
	self:PushText("PlayerCharacter", "C201MeetTyrfolt_12")
	self:PushText("Tyrfolt", "C201MeetTyrfolt_13")
	self:PushText("PlayerCharacter", "C201MeetTyrfolt_14")
	self:PushText("Tyrfolt", "C201MeetTyrfolt_15")
	self:PushText("PlayerCharacter", "C201MeetTyrfolt_16")
	self:PushText("Tyrfolt", "C201MeetTyrfolt_17")
	self:PushText("PlayerCharacter", "C201MeetTyrfolt_18")
	self:PushText("Tyrfolt", "C201MeetTyrfolt_19")
	-- The chapter opens with the location music locked; on the road the places choose their own again.
	self:UnlockLocationMusic()
end
