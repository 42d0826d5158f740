-- Chapter 6, step 5: on the road the hero and Sethna weigh which sphinx to seek next.
C604DecisionsDecisions = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C604DecisionsDecisions:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Sethna")
	self:PushText("Sethna", "C604DecisionsDecisions_01")
	self:PushText("PlayerCharacter", "C604DecisionsDecisions_02")
	self:PushText("Sethna", "C604DecisionsDecisions_03")
	self:PushText("PlayerCharacter", "C604DecisionsDecisions_04")
	self:PushText("Sethna", "C604DecisionsDecisions_05")
	self:PushText("PlayerCharacter", "C604DecisionsDecisions_06")
	self:PushText("Sethna", "C604DecisionsDecisions_07")
end
