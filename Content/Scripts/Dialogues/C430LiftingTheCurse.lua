-- Chapter 4, step 31: at the sanctuary Mother Masha lifts the blood curse, and Casparos, who served in her house centuries ago, names the High Lake.
C430LiftingTheCurse = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C430LiftingTheCurse:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Masha")
	self:ShowCharacterRightZoomed("Casparos")
	self:PushText("Masha", "C430LiftingTheCurse_01")
	self:PushText("Casparos", "C430LiftingTheCurse_02")
	self:PushText("Masha", "C430LiftingTheCurse_03")
	self:PushText("PlayerCharacter", "C430LiftingTheCurse_04")
	self:PushText("Masha", "C430LiftingTheCurse_05")
	self:PushText("Casparos", "C430LiftingTheCurse_06")
	self:PushUnblockingText("Masha", "C430LiftingTheCurse_07")
	self:PlaySoundEffect("Heal.ogg")
	self:ShowBubble("C430LiftingTheCurse_BUBBLE_1")
	self:ShowQuest("QuestBloodcurse", true)
	self:PushText("PlayerCharacter", "C430LiftingTheCurse_08")
	self:PushText("Masha", "C430LiftingTheCurse_09")
	self:PushText("Casparos", "C430LiftingTheCurse_10")
	self:PushText("Casparos", "C430LiftingTheCurse_11")
	self:PushText("PlayerCharacter", "C430LiftingTheCurse_12")
	self:PushText("Casparos", "C430LiftingTheCurse_13")
	self:PushText("Masha", "C430LiftingTheCurse_14")
end
