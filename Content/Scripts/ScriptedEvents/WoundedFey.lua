-- A wounded fey in the ferns: bound up, it vanishes and leaves an orb of illusions; now and then it turns on the
-- hero instead (a malignant fey on ring 1, a deepwood denizen on ring 2).
WoundedFey = ScriptedEvent:New({
	Text = "SE_WOUNDED_FEY_THANKS",
	Outcome = "IT_OrbOfIllusions",
})

function WoundedFey:Enter()
	local grateful = Roll(55 + 2 * Player:GetLuckValue())
	self:ShowTextPrompt(grateful and "SE_WOUNDED_FEY_THANKS" or "SE_WOUNDED_FEY_BETRAYAL")
	self:SetChecked(true)
	if grateful then
		self:ResolveOutcome("IT_OrbOfIllusions")
	else
		self:ResolveOutcome(Player:GetCurrentRing() > 1 and "EN_DeepwoodDenizen" or "EN_MalignantFey")
	end
end
