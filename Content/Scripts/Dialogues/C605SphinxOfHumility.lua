-- Chapter 6, step 7: in the austere reliquary the Sphinx of Humility asks the hero to kneel, and answers: a device can wake a memory.
C605SphinxOfHumility = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C605SphinxOfHumility:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("SphinxOfHumility")
	self:PushText("SphinxOfHumility", "C605SphinxOfHumility_01")
	self:PushText("PlayerCharacter", "C605SphinxOfHumility_02")
	self:PushText("SphinxOfHumility", "C605SphinxOfHumility_03")
	self:PushText("PlayerCharacter", "C605SphinxOfHumility_04")
	self:PushText("SphinxOfHumility", "C605SphinxOfHumility_05")
	self:PushText("SphinxOfHumility", "C605SphinxOfHumility_06")
	self:PushText("PlayerCharacter", "C605SphinxOfHumility_07")
	self:PushText("SphinxOfHumility", "C605SphinxOfHumility_08")
	self:PushText("PlayerCharacter", "C605SphinxOfHumility_09")
	self:PushText("SphinxOfHumility", "C605SphinxOfHumility_10")
end
