-- Chapter 3, step 14, at the Inn: Bascaru at Roth's fire makes the gilded wishbone and tells of the urns in the prehistoric crypt.
C314BascaruTheWhitesmith = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C314BascaruTheWhitesmith:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Bascaru")
	self:PushText("Bascaru", "C314BascaruTheWhitesmith_01")
	self:PushText("PlayerCharacter", "C314BascaruTheWhitesmith_02")
	self:PushText("Bascaru", "C314BascaruTheWhitesmith_03")
	self:PushText("TyrfoltInverted", "C314BascaruTheWhitesmith_04")
	self:PushText("Bascaru", "C314BascaruTheWhitesmith_05")
	self:PushText("PlayerCharacter", "C314BascaruTheWhitesmith_06")
	self:PushText("Bascaru", "C314BascaruTheWhitesmith_07")
	self:PushText("TyrfoltInverted", "C314BascaruTheWhitesmith_08")
	self:PushText("Bascaru", "C314BascaruTheWhitesmith_09")
	self:PushUnblockingText("Bascaru", "C314BascaruTheWhitesmith_10")
	self:ShowItem("GildedWishbone", true)
	self:ShowQuest("QuestWishbone", true)
	self:PushText("PlayerCharacter", "C314BascaruTheWhitesmith_11")
	self:PushText("Bascaru", "C314BascaruTheWhitesmith_12")
	self:PushText("TyrfoltInverted", "C314BascaruTheWhitesmith_13")
	self:PushText("Bascaru", "C314BascaruTheWhitesmith_14")
	self:PushText("PlayerCharacter", "C314BascaruTheWhitesmith_15")
	self:PushText("Bascaru", "C314BascaruTheWhitesmith_16")
end
