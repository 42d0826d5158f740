-- Test dialogue, not played by the story: Roth and the hero on both sides, a blocking and an unblocking line and a wait.
DialogueTest = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function DialogueTest:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Innkeep")
	self:PushUnblockingText("Innkeep", "DialogueTest_01")
	self:PushText("PlayerCharacter", "DialogueTest_02")
	self:Wait()
	self:PushText("Innkeep", "DialogueTest_03")
	self:PushText("PlayerCharacter", "DialogueTest_04")
end
