-- Chapter 6, step 15: on the road the hero and Sethna put the three answers together and make a plan.
C612MakingSenseOfIt = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C612MakingSenseOfIt:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Sethna")
	self:PushText("Sethna", "C612MakingSenseOfIt_01")
	self:PushText("Sethna", "C612MakingSenseOfIt_02")
	self:PushText("PlayerCharacter", "C612MakingSenseOfIt_03")
	self:PushText("Sethna", "C612MakingSenseOfIt_04")
	self:PushText("PlayerCharacter", "C612MakingSenseOfIt_05")
	self:PushText("Sethna", "C612MakingSenseOfIt_06")
	self:PushText("PlayerCharacter", "C612MakingSenseOfIt_07")
	self:PushText("Sethna", "C612MakingSenseOfIt_08")
end
