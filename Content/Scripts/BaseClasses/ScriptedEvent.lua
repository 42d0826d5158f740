ScriptedEvent = SaveDataObject:New({
	Checked = false,
	Text = "SE_DEFAULT_TEXT",
	Outcome = "",
})

-- An event happens once: after it has run it is checked and no longer offered.
function ScriptedEvent:IsAvailable()
	return not self:GetChecked()
end

function ScriptedEvent:Enter()
	self:ShowTextPrompt(self.Text)
	self:OnEnter()
	self:SetChecked(true)
	self:ResolveOutcome(self.Outcome)
end

function ScriptedEvent:OnEnter()
end
