-- Chapter 3, step 4: in her den Urtana the hill witch takes the village's tribute and names her price for finding Estie, four things.
C305WitchsDen = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C305WitchsDen:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Urtana")
	self:PushText("Urtana", "C305WitchsDen_01")
	self:PushText("TyrfoltInverted", "C305WitchsDen_02")
	self:PushText("Urtana", "C305WitchsDen_03")
	self:PushUnblockingText("PlayerCharacter", "C305WitchsDen_04")
	self:ShowItem("TributeForTheWitch", false)
	self:ShowQuest("QuestTribute", true)
	self:PushText("Urtana", "C305WitchsDen_05")
	self:PushText("PlayerCharacter", "C305WitchsDen_06")
	self:PushText("Urtana", "C305WitchsDen_07")
	self:PushText("PlayerCharacter", "C305WitchsDen_08")
	self:PushText("Urtana", "C305WitchsDen_09")
	self:PushText("Urtana", "C305WitchsDen_10")
	self:PushText("Urtana", "C305WitchsDen_11")
	self:PushText("TyrfoltInverted", "C305WitchsDen_12")
	self:PushText("Urtana", "C305WitchsDen_13")
	self:PushText("PlayerCharacter", "C305WitchsDen_14")
	self:PushText("Urtana", "C305WitchsDen_15")
end
