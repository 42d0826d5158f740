-- Test dialogue, not played by the story: a zoomed slot, a figure leaving, a bubble and an item shown without changing the inventory.
DialogueTest2 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function DialogueTest2:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Innkeep")
	self:ShowCharacterRightZoomed("Estie")
	self:PushText("Estie", "DialogueTest2_01")
	self:PushText("Innkeep", "DialogueTest2_02")
	self:ShowCustomItem("FlagonOfMead", "DialogueTest2_ITEM_1", false)
	self:HideCharacter("Innkeep")
	self:ShowBubble("DialogueTest2_BUBBLE_1")
	self:PushText("Estie", "DialogueTest2_03")
	self:PushText("PlayerCharacter", "DialogueTest2_04")
end
