-- Chapter 2, step 15, the next morning at the Inn: the plan; the witch Urtana can find Estie, and she wants paying, so sell what you carry.
C220NextDay = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C220NextDay:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Innkeep")
	self:PushText("TyrfoltInverted", "C220NextDay_01")
	self:PushText("PlayerCharacter", "C220NextDay_02")
	self:PushText("Innkeep", "C220NextDay_03")
	self:PushText("TyrfoltInverted", "C220NextDay_04")
	self:PushText("PlayerCharacter", "C220NextDay_05")
	self:PushText("TyrfoltInverted", "C220NextDay_06")
	self:PushText("Innkeep", "C220NextDay_07")
	self:PushText("PlayerCharacter", "C220NextDay_08")
	self:PushText("Innkeep", "C220NextDay_09")
	self:PushText("TyrfoltInverted", "C220NextDay_10")
	self:PushText("Innkeep", "C220NextDay_11")
	self:PushText("PlayerCharacter", "C220NextDay_12")
	self:PushText("Innkeep", "C220NextDay_13")
end
