-- Chapter 4, step 30: at the Blighted Sepulcher the rite drives out the tomb's guardian and Casparos walks free, binding the hero to him with a drop of blood.
C429FreeingCasparos = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C429FreeingCasparos:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("VrasugaInverted")
	self:ShowCharacterRight("VoiceOfCasparos")
	self:PushText("VoiceOfCasparos", "C429FreeingCasparos_01")
	self:PushText("PlayerCharacter", "C429FreeingCasparos_02")
	self:PushText("VoiceOfCasparos", "C429FreeingCasparos_03")
	self:PushText("VrasugaInverted", "C429FreeingCasparos_04")
	self:PushText("VoiceOfCasparos", "C429FreeingCasparos_05")
	self:PushUnblockingText("VrasugaInverted", "C429FreeingCasparos_06")
	-- The bundle is spent in the rite.
	self:ShowItem("RitualTrinkets", false)
	self:PlaySoundEffect("thunder2.ogg")
	self:ShowBubble("C429FreeingCasparos_BUBBLE_1")
	self:PushUnblockingText("VoiceOfCasparos", "C429FreeingCasparos_07")
	self:ShowQuest("QuestSepulcher", true)
	-- The voice steps out of the stone in the flesh.
	self:ShowCharacterRight("Casparos")
	self:PushText("Casparos", "C429FreeingCasparos_08")
	self:PushText("PlayerCharacter", "C429FreeingCasparos_09")
	self:PushText("Casparos", "C429FreeingCasparos_10")
	self:PushText("VrasugaInverted", "C429FreeingCasparos_11")
	self:PushUnblockingText("PlayerCharacter", "C429FreeingCasparos_12")
	self:PlaySoundEffect("Hex1.ogg")
	self:ShowBubble("C429FreeingCasparos_BUBBLE_2")
	self:PushText("Casparos", "C429FreeingCasparos_13")
	self:PushText("PlayerCharacter", "C429FreeingCasparos_14")
	self:PushText("Casparos", "C429FreeingCasparos_15")
	self:PushText("VrasugaInverted", "C429FreeingCasparos_16")
	self:PushText("Casparos", "C429FreeingCasparos_17")
	self:PushText("PlayerCharacter", "C429FreeingCasparos_18")
	self:PushText("Casparos", "C429FreeingCasparos_19")
	-- The story locked the place's music for the rite; the road away from the tomb follows the places again.
	self:UnlockLocationMusic()
	self:PushText("VrasugaInverted", "C429FreeingCasparos_20")
end
