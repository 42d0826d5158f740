-- Chapter 5, step 16: the first night of the vigil, by the fire: Tyrfolt and the hero on the places that keep what they take.
C513Camping1 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C513Camping1:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C513Camping1_01")
	self:PushText("PlayerCharacter", "C513Camping1_02")
	self:PushText("Tyrfolt", "C513Camping1_03")
	self:PushText("PlayerCharacter", "C513Camping1_04")
	self:PushText("Tyrfolt", "C513Camping1_05")
	self:PushText("PlayerCharacter", "C513Camping1_06")
	self:PushText("Tyrfolt", "C513Camping1_07")
	self:PushText("PlayerCharacter", "C513Camping1_08")
	self:PushText("Tyrfolt", "C513Camping1_09")
	self:PushText("PlayerCharacter", "C513Camping1_10")
	self:PushText("Tyrfolt", "C513Camping1_11")
end
