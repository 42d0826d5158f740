-- Chapter 6, step 18: the spirit beaten, the hero and Sethna find a young cultist bound in a tent, who will be the device's subject.
C615InTheTent = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C615InTheTent:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Sethna")
	self:PushText("Sethna", "C615InTheTent_01")
	self:ShowCharacterRightZoomed("BoundCultist")
	self:PushText("BoundCultist", "C615InTheTent_02")
	self:PushText("PlayerCharacter", "C615InTheTent_03")
	self:PushText("BoundCultist", "C615InTheTent_04")
	self:PushText("Sethna", "C615InTheTent_05")
	self:PushText("BoundCultist", "C615InTheTent_06")
	self:PushText("PlayerCharacter", "C615InTheTent_07")
	self:PushText("BoundCultist", "C615InTheTent_08")
	self:PushText("PlayerCharacter", "C615InTheTent_09")
	self:PushText("BoundCultist", "C615InTheTent_10")
end
