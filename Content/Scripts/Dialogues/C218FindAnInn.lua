-- Chapter 2, step 14, on the road: three nights in ditches; the hero knows an inn, and its keeper.
C218FindAnInn = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C218FindAnInn:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C218FindAnInn_01")
	self:PushText("PlayerCharacter", "C218FindAnInn_02")
	self:PushText("Tyrfolt", "C218FindAnInn_03")
	self:PushText("PlayerCharacter", "C218FindAnInn_04")
	self:PushText("Tyrfolt", "C218FindAnInn_05")
	self:PushText("PlayerCharacter", "C218FindAnInn_06")
	self:PushText("Tyrfolt", "C218FindAnInn_07")
	self:PushText("PlayerCharacter", "C218FindAnInn_08")
	self:PushText("Tyrfolt", "C218FindAnInn_09")
end
