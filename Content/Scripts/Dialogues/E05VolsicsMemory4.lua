-- Chapter 7, step 7: the last memory: Volsic dies on his Seat after his fight with the Lady, and tells whoever comes how to close the Eye.
E05VolsicsMemory4 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function E05VolsicsMemory4:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:PushText("PlayerCharacter", "E05VolsicsMemory4_01")
	self:ShowBubble("E05VolsicsMemory4_BUBBLE_1")
	self:ShowCharacterRight("Volsic")
	self:PushText("Volsic", "E05VolsicsMemory4_02")
	self:PushText("Volsic", "E05VolsicsMemory4_03")
	self:PushText("Volsic", "E05VolsicsMemory4_04")
	self:PushText("PlayerCharacter", "E05VolsicsMemory4_05")
	self:PushText("Volsic", "E05VolsicsMemory4_06")
	self:PushText("Volsic", "E05VolsicsMemory4_07")
	self:PushText("Volsic", "E05VolsicsMemory4_08")
	self:ShowCharacterDeath("Volsic")
	self:HideCharacter("Volsic")
	self:PushUnblockingText("PlayerCharacter", "E05VolsicsMemory4_09")
	self:ShowQuest("QuestImmortalWarrior4", true)
	self:ShowItem("MemoryDevice", false)
	self:PushText("PlayerCharacter", "E05VolsicsMemory4_10")
end
