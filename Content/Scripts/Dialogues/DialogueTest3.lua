-- Test dialogue, not played by the story: a blackout with a caption, the speech prompts hidden and shown again, and a sound.
DialogueTest3 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function DialogueTest3:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "DialogueTest3_01")
	self:ShowBlackout()
	self:ShowCaption("DialogueTest3_CAPTION_1")
	self:HideCaption()
	self:HideBlackout()
	self:PlaySoundEffect("stab_metallic1.ogg")
	self:PushText("PlayerCharacter", "DialogueTest3_02")
	self:SuppressDialoguePrompts()
	self:Wait()
	self:RestoreDialoguePrompts()
	self:PushText("Vrasuga", "DialogueTest3_03")
end
