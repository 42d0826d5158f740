-- Chapter 1, step 5: in the ruined abbey the hero finds Aeternus under the rubble and takes it up; the scene waits until it is wielded, then the gryphon comes home.
C107Gryphon = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C107Gryphon:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Estie")
	self:PushText("Estie", "C107Gryphon_01")
	self:PushText("PlayerCharacter", "C107Gryphon_02")
	self:PushText("Estie", "C107Gryphon_03")
	self:PushUnblockingText("PlayerCharacter", "C107Gryphon_04")
	self:ShowItem("Aeternus", true)
	self:PushText("Estie", "C107Gryphon_05")
	self:PushUnblockingText("PlayerCharacter", "C107Gryphon_06")
	self:ShowQuest("QuestEquip", false)
	self:ShowBubble("C107Gryphon_BUBBLE_1")
	-- Every touch now goes to the story, which goes on only once Aeternus is in the hero's hand.
	self:Pause()
	self:PushText("Estie", "C107Gryphon_07")
	self:PlaySoundEffect("gryphon_screech.ogg")
	self:PushText("Estie", "C107Gryphon_08")
	self:PushText("PlayerCharacter", "C107Gryphon_09")
	self:PushText("Estie", "C107Gryphon_10")
end
