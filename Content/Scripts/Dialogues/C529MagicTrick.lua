-- Chapter 5, step 32: after hours of skirmishes Tyrfolt brings out his father's old trick against the dead from below: a shuttered lantern and grave-salt.
C529MagicTrick = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C529MagicTrick:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C529MagicTrick_01")
	self:PushText("PlayerCharacter", "C529MagicTrick_02")
	self:PushText("Tyrfolt", "C529MagicTrick_03")
	self:PushText("PlayerCharacter", "C529MagicTrick_04")
	self:PushText("Tyrfolt", "C529MagicTrick_05")
	self:PushText("PlayerCharacter", "C529MagicTrick_06")
	self:PushText("Tyrfolt", "C529MagicTrick_07")
	self:PushText("PlayerCharacter", "C529MagicTrick_08")
	self:PushText("Tyrfolt", "C529MagicTrick_09")
	self:PushText("PlayerCharacter", "C529MagicTrick_10")
	self:PushText("Tyrfolt", "C529MagicTrick_11")
end
