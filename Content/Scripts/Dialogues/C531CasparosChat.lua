-- Chapter 5, step 34: Casparos himself comes into the broken yard and offers peace for the hero's service; refused, he sends his whole host.
C531CasparosChat = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C531CasparosChat:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Casparos")
	self:PushText("Casparos", "C531CasparosChat_01")
	self:PushText("PlayerCharacter", "C531CasparosChat_02")
	self:PushText("Casparos", "C531CasparosChat_03")
	self:PushText("PlayerCharacter", "C531CasparosChat_04")
	self:PushText("Casparos", "C531CasparosChat_05")
	self:PushText("PlayerCharacter", "C531CasparosChat_06")
	self:PushText("Casparos", "C531CasparosChat_07")
	self:PushText("Casparos", "C531CasparosChat_08")
	self:PushText("PlayerCharacter", "C531CasparosChat_09")
	self:PushText("Casparos", "C531CasparosChat_10")
	self:PushText("Casparos", "C531CasparosChat_11")
	self:PushText("PlayerCharacter", "C531CasparosChat_12")
	self:PushText("Casparos", "C531CasparosChat_13")
	self:PushText("PlayerCharacter", "C531CasparosChat_14")
	self:PushText("Casparos", "C531CasparosChat_15")
	-- The hero has faced him: the quest the story only received ends here, and the host comes.
	self:PushUnblockingText("Casparos", "C531CasparosChat_16")
	self:ShowQuest("QuestCasparos4", true)
	self:PushText("Casparos", "C531CasparosChat_17")
end
