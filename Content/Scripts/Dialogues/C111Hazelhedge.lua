-- Chapter 1, step 9: at Hazelhedge the tithe-takers came early and took Ansel; the village swears to pay no more, and night falls.
C111Hazelhedge = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C111Hazelhedge:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("EstieInverted")
	self:PushText("EstieInverted", "C111Hazelhedge_01")
	self:ShowCharacterRight("Peasant1")
	self:PushText("Peasant1", "C111Hazelhedge_02")
	self:PushText("EstieInverted", "C111Hazelhedge_03")
	self:PushText("Peasant1", "C111Hazelhedge_04")
	self:ShowCharacterRightZoomed("Peasant2")
	self:PushText("Peasant2", "C111Hazelhedge_05")
	self:PushText("EstieInverted", "C111Hazelhedge_06")
	self:PushText("Peasant2", "C111Hazelhedge_07")
	self:PushText("PlayerCharacter", "C111Hazelhedge_08")
	self:HideCharacter("Peasant2")
	self:ShowCharacterRightZoomed("Peasant3")
	self:PushText("Peasant3", "C111Hazelhedge_09")
	self:PushText("EstieInverted", "C111Hazelhedge_10")
	self:PushText("Peasant3", "C111Hazelhedge_11")
	self:PushText("Peasant1", "C111Hazelhedge_12")
	self:PushText("Peasant3", "C111Hazelhedge_13")
	self:PushUnblockingText("EstieInverted", "C111Hazelhedge_14")
	self:ShowQuest("QuestLocals", true)
	self:PushText("PlayerCharacter", "C111Hazelhedge_15")
	-- Night falls; the story lifts this blackout at dawn.
	self:ShowBlackout()
end
