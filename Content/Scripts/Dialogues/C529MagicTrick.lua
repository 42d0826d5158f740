-- Chapter 5, step 32: the siege has fought its way down the high road to Roth's Inn; Masha counts the children into the cellar, and Tyrfolt brings out his father's old trick against the dead from below: a shuttered lantern and grave-salt.
C529MagicTrick = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C529MagicTrick:Play()
	self:ShowBubble("C529MagicTrick_BUBBLE_1")
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Masha")
	self:PushText("Masha", "C529MagicTrick_01")
	self:PushText("PlayerCharacter", "C529MagicTrick_02")
	self:PushText("Masha", "C529MagicTrick_03")
	self:PushText("Masha", "C529MagicTrick_04")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C529MagicTrick_05")
	self:PushText("PlayerCharacter", "C529MagicTrick_06")
	self:PushText("Tyrfolt", "C529MagicTrick_07")
	self:PushText("PlayerCharacter", "C529MagicTrick_08")
	self:PushText("Tyrfolt", "C529MagicTrick_09")
	self:PushText("PlayerCharacter", "C529MagicTrick_10")
	self:PushText("Tyrfolt", "C529MagicTrick_11")
	self:PushText("PlayerCharacter", "C529MagicTrick_12")
	self:PushText("Tyrfolt", "C529MagicTrick_13")
	self:PushText("PlayerCharacter", "C529MagicTrick_14")
	self:PushText("Tyrfolt", "C529MagicTrick_15")
end
