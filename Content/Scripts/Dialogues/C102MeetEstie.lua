-- Chapter 1, step 1: the morning after the brawl, Estie of Hazelhedge hires the hero to see her home before the tithe-takers come for her brother.
C102MeetEstie = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C102MeetEstie:Play()
	self:PlayMusic("InnThemeLong.ogg", false)
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Innkeep")
	self:HideBlackout()
	self:PushText("Innkeep", "C102MeetEstie_01")
	self:PushText("PlayerCharacter", "C102MeetEstie_02")
	self:PushText("Innkeep", "C102MeetEstie_03")
	self:ShowCharacterRightZoomed("Estie")
	self:PushText("Estie", "C102MeetEstie_04")
	self:PushText("PlayerCharacter", "C102MeetEstie_05")
	self:PushText("Estie", "C102MeetEstie_06")
	self:PushText("PlayerCharacter", "C102MeetEstie_07")
	self:PushText("Estie", "C102MeetEstie_08")
	self:PushText("PlayerCharacter", "C102MeetEstie_09")
	self:PushText("Estie", "C102MeetEstie_10")
	self:PushText("Innkeep", "C102MeetEstie_11")
	self:PushText("PlayerCharacter", "C102MeetEstie_12")
	self:PushText("Estie", "C102MeetEstie_13")
	-- The chapter locked the Inn's music; on the road the places choose their own again.
	self:UnlockLocationMusic()
end
