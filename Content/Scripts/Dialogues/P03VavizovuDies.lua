-- Chapter 0, step 10: the lich is dead, but its last curse struck Vavizovu; dying, she sends the hero on with the blade.
P03VavizovuDies = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function P03VavizovuDies:Play()
	self:ShowCharacterLeft("PlayerCharacterYoung")
	self:ShowCharacterRight("Vavizovu")
	self:PushText("PlayerCharacterYoung", "P03VavizovuDies_01")
	self:PushText("Vavizovu", "P03VavizovuDies_02")
	self:PushText("PlayerCharacterYoung", "P03VavizovuDies_03")
	self:PushText("Vavizovu", "P03VavizovuDies_04")
	self:PushText("Vavizovu", "P03VavizovuDies_05")
	self:PushText("PlayerCharacterYoung", "P03VavizovuDies_06")
	self:PushText("Vavizovu", "P03VavizovuDies_07")
	self:PushText("Vavizovu", "P03VavizovuDies_08")
	self:PushText("PlayerCharacterYoung", "P03VavizovuDies_09")
	self:ShowCharacterDeath("Vavizovu")
	self:HideCharacter("Vavizovu")
	self:PushText("PlayerCharacterYoung", "P03VavizovuDies_10")
end
