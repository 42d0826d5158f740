-- Chapter 6, step 2: at the etched oak Sister Sethna reads the carvings of the three sphinxes and what answers each keeps.
C602SphinxEtchings = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C602SphinxEtchings:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Sethna")
	self:PushText("Sethna", "C602SphinxEtchings_01")
	self:PushText("PlayerCharacter", "C602SphinxEtchings_02")
	self:PushText("Sethna", "C602SphinxEtchings_03")
	self:PushText("Sethna", "C602SphinxEtchings_04")
	self:PushText("Sethna", "C602SphinxEtchings_05")
	self:PushText("Sethna", "C602SphinxEtchings_06")
	self:PushText("PlayerCharacter", "C602SphinxEtchings_07")
	self:PushText("Sethna", "C602SphinxEtchings_08")
	self:PushText("PlayerCharacter", "C602SphinxEtchings_09")
	self:PushText("Sethna", "C602SphinxEtchings_10")
end
