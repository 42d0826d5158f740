-- Chapter 4, step 7 or 9: the journal bought from the young pirate is a cabal boatman's log, and one entry is a woman ferried downriver.
C407PilferedJournal = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C407PilferedJournal:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C407PilferedJournal_01")
	self:PushText("PlayerCharacter", "C407PilferedJournal_02")
	self:PushText("Tyrfolt", "C407PilferedJournal_03")
	self:PushText("PlayerCharacter", "C407PilferedJournal_04")
	self:PushText("Tyrfolt", "C407PilferedJournal_05")
	self:PushText("PlayerCharacter", "C407PilferedJournal_06")
	self:PushText("Tyrfolt", "C407PilferedJournal_07")
	self:PushText("PlayerCharacter", "C407PilferedJournal_08")
	self:PushText("Tyrfolt", "C407PilferedJournal_09")
end
