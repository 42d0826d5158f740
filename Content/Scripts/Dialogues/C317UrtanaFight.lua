-- Chapter 3, step 16, in the witch's den five hours later: Tyrfolt forces Urtana to give the hero back their shape; she keeps a part of them caged as a crow, and fights.
C317UrtanaFight = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C317UrtanaFight:Play()
	self:ShowCharacterLeft("PlayerCharacterCrow")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Urtana")
	self:PushText("TyrfoltInverted", "C317UrtanaFight_01")
	self:PushText("Urtana", "C317UrtanaFight_02")
	self:PushText("PlayerCharacterCrow", "C317UrtanaFight_03")
	self:PushText("Urtana", "C317UrtanaFight_04")
	-- Feathers off: the hero stands in the crow's place again.
	self:ShowCharacterLeft("PlayerCharacter")
	self:PushText("PlayerCharacter", "C317UrtanaFight_05")
	self:PushText("TyrfoltInverted", "C317UrtanaFight_06")
	self:PushText("PlayerCharacter", "C317UrtanaFight_07")
	self:PushText("Urtana", "C317UrtanaFight_08")
	self:PushText("PlayerCharacter", "C317UrtanaFight_09")
	self:PushText("Urtana", "C317UrtanaFight_10")
	self:PushText("TyrfoltInverted", "C317UrtanaFight_11")
	self:PushText("Urtana", "C317UrtanaFight_12")
end
