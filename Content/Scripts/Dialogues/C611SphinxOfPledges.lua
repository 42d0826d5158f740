-- Chapter 6, step 13: in the Hall of Vows the Sphinx of Pledges takes the hero's pledge, and answers: where the Grey Cabal hides.
C611SphinxOfPledges = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C611SphinxOfPledges:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("SphinxOfPledges")
	self:PushText("SphinxOfPledges", "C611SphinxOfPledges_01")
	self:PushText("PlayerCharacter", "C611SphinxOfPledges_02")
	self:PushText("SphinxOfPledges", "C611SphinxOfPledges_03")
	self:PushText("PlayerCharacter", "C611SphinxOfPledges_04")
	self:PushText("SphinxOfPledges", "C611SphinxOfPledges_05")
	self:PushText("SphinxOfPledges", "C611SphinxOfPledges_06")
	self:PushText("SphinxOfPledges", "C611SphinxOfPledges_07")
	self:PushText("PlayerCharacter", "C611SphinxOfPledges_08")
	self:PushText("SphinxOfPledges", "C611SphinxOfPledges_09")
end
