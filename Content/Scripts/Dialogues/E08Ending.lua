-- Chapter 7, the ending: some time later at the sanctuary, with Estie, Ansel and Mother Masha; only storms now, the tithes ended, and one mead.
E08Ending = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function E08Ending:Play()
	self:CrossFadeMusic("EstiesTheme.ogg", true)
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("EstieInverted")
	self:ShowCharacterRight("Masha")
	self:PushText("Masha", "E08Ending_01")
	self:ShowCharacterRightZoomed("Acolyte1")
	self:PushText("Acolyte1", "E08Ending_02")
	self:PushText("EstieInverted", "E08Ending_03")
	self:PushText("PlayerCharacter", "E08Ending_04")
	self:PushText("Masha", "E08Ending_05")
	self:PushText("Masha", "E08Ending_06")
	self:PushText("Masha", "E08Ending_07")
	self:PushText("EstieInverted", "E08Ending_08")
	self:PushText("PlayerCharacter", "E08Ending_09")
	self:PushText("Acolyte1", "E08Ending_10")
	self:PushText("EstieInverted", "E08Ending_11")
	self:PushText("PlayerCharacter", "E08Ending_12")
	self:PushUnblockingText("Masha", "E08Ending_13")
	self:ShowCustomItem("FlagonOfMead", "E08Ending_ITEM_1", false)
	self:PushText("PlayerCharacter", "E08Ending_14")
	self:PushText("EstieInverted", "E08Ending_15")
	self:PushText("PlayerCharacter", "E08Ending_16")
	self:ShowBubble("E08Ending_BUBBLE_1")
	-- The ordinary road ends here, so it rolls the credits as the alternate one does.
	self:ShowCredits()
	-- The story lifts this blackout as the game ends.
	self:ShowBlackout()
end
