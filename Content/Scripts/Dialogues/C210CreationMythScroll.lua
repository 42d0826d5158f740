-- Chapter 2, step 7, the guardian beaten: the scroll it kept is in a tongue neither can read, and must be worth something to someone.
C210CreationMythScroll = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C210CreationMythScroll:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C210CreationMythScroll_01")
	self:PushText("PlayerCharacter", "C210CreationMythScroll_02")
	self:PushText("Tyrfolt", "C210CreationMythScroll_03")
	self:PushText("PlayerCharacter", "C210CreationMythScroll_04")
	self:PushText("Tyrfolt", "C210CreationMythScroll_05")
	self:PushText("PlayerCharacter", "C210CreationMythScroll_06")
	self:PushText("Tyrfolt", "C210CreationMythScroll_07")
end
