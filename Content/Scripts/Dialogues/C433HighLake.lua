-- Chapter 4, step 33: at the High Lake Casparos's rite wakes nothing in the red stone; he bows, smiling, and goes his own way.
C433HighLake = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C433HighLake:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("VrasugaInverted")
	self:ShowCharacterRight("Casparos")
	self:PushText("Casparos", "C433HighLake_01")
	self:PushUnblockingText("PlayerCharacter", "C433HighLake_02")
	self:ShowCustomItem("CarbuncleOfTheGoddess", "C433HighLake_ITEM_1", false)
	self:PushText("Casparos", "C433HighLake_03")
	self:ShowBubble("C433HighLake_BUBBLE_1")
	self:PushText("VrasugaInverted", "C433HighLake_04")
	self:PushText("Casparos", "C433HighLake_05")
	self:PushText("PlayerCharacter", "C433HighLake_06")
	self:PushText("Casparos", "C433HighLake_07")
	self:PushText("VrasugaInverted", "C433HighLake_08")
	self:PushText("Casparos", "C433HighLake_09")
	self:PushText("PlayerCharacter", "C433HighLake_10")
	self:PushText("Casparos", "C433HighLake_11")
	self:PushText("Casparos", "C433HighLake_12")
	-- He walks off down the shore, and the lake is quiet.
	self:HideCharacter("Casparos")
	self:PushText("VrasugaInverted", "C433HighLake_13")
	self:PushText("PlayerCharacter", "C433HighLake_14")
	-- The story locked the place's music for the rite; the next road follows the places again.
	self:UnlockLocationMusic()
	self:PushText("VrasugaInverted", "C433HighLake_15")
end
