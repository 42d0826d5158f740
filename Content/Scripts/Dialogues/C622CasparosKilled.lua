-- Chapter 6, step 23: back at the Inn, Casparos dead, Estie asks her questions: Hazelhedge, Ansel, and the hero.
C622CasparosKilled = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C622CasparosKilled:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Estie")
	self:PushText("Estie", "C622CasparosKilled_01")
	self:PushText("PlayerCharacter", "C622CasparosKilled_02")
	self:PushText("Estie", "C622CasparosKilled_03")
	self:PushText("Estie", "C622CasparosKilled_04")
	self:PushText("PlayerCharacter", "C622CasparosKilled_05")
	self:PushText("Estie", "C622CasparosKilled_06")
	self:PushText("PlayerCharacter", "C622CasparosKilled_07")
	self:PushText("Estie", "C622CasparosKilled_08")
	self:PushText("PlayerCharacter", "C622CasparosKilled_09")
	self:PushText("Estie", "C622CasparosKilled_10")
	self:PushText("PlayerCharacter", "C622CasparosKilled_11")
	self:PushText("Estie", "C622CasparosKilled_12")
	self:PushText("PlayerCharacter", "C622CasparosKilled_13")
	self:PushText("Estie", "C622CasparosKilled_14")
end
