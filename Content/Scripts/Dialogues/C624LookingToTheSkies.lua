-- Chapter 6, step 25: on the road Estie talks about the sky over Hazelhedge, the way it was before the Lady.
C624LookingToTheSkies = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C624LookingToTheSkies:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Estie")
	self:PushText("Estie", "C624LookingToTheSkies_01")
	self:PushText("PlayerCharacter", "C624LookingToTheSkies_02")
	self:PushText("Estie", "C624LookingToTheSkies_03")
	self:PushText("Estie", "C624LookingToTheSkies_04")
	self:PushText("PlayerCharacter", "C624LookingToTheSkies_05")
	self:PushText("Estie", "C624LookingToTheSkies_06")
	self:PushText("Estie", "C624LookingToTheSkies_07")
	self:PushText("PlayerCharacter", "C624LookingToTheSkies_08")
	self:PushText("Estie", "C624LookingToTheSkies_09")
end
