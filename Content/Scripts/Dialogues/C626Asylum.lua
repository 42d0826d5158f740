-- Chapter 6, step 27: at the sanctuary the last of the Grey Cabal lay down their arms and ask asylum, and Estie finds Ansel again.
C626Asylum = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C626Asylum:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("EstieInverted")
	self:ShowCharacterRight("Masha")
	self:PushText("Masha", "C626Asylum_01")
	self:PushText("PlayerCharacter", "C626Asylum_02")
	self:PushText("Masha", "C626Asylum_03")
	self:PushText("Masha", "C626Asylum_04")
	self:PushText("EstieInverted", "C626Asylum_05")
	self:PushText("PlayerCharacter", "C626Asylum_06")
	self:PushText("EstieInverted", "C626Asylum_07")
	self:PushText("Masha", "C626Asylum_08")
	self:ShowCharacterRightZoomed("Acolyte1")
	self:PushText("Acolyte1", "C626Asylum_09")
	self:PushText("EstieInverted", "C626Asylum_10")
	self:PushText("Acolyte1", "C626Asylum_11")
	self:PushText("EstieInverted", "C626Asylum_12")
	-- Her things, carried since the witch's den, go back to her.
	self:PushUnblockingText("PlayerCharacter", "C626Asylum_13")
	self:ShowItem("EstiesBelongings", false)
	self:PushText("EstieInverted", "C626Asylum_14")
	self:PushText("Acolyte1", "C626Asylum_15")
	-- The shepherd's word to his granddaughter, from the road to Lorn.
	self:PushText("PlayerCharacter", "C626Asylum_16")
	self:PushText("Masha", "C626Asylum_17")
	self:PushText("PlayerCharacter", "C626Asylum_18")
	self:PushText("Masha", "C626Asylum_19")
	self:PushUnblockingText("Masha", "C626Asylum_20")
	self:ShowQuest("QuestCohorts", true)
	self:PushText("Masha", "C626Asylum_21")
	self:PushText("PlayerCharacter", "C626Asylum_22")
end
