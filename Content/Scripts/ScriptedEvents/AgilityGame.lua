-- Village youths leap the poles for a wager: with luck the hero wins and learns their feint, else a ribbon to laugh
-- it off.
AgilityGame = ScriptedEvent:New({
	Text = "SE_AGILITY_GAME_WON",
	Outcome = "SK_Feint",
})

function AgilityGame:Enter()
	local won = Roll(45 + 2 * Player:GetLuckValue())
	self:ShowTextPrompt(won and "SE_AGILITY_GAME_WON" or "SE_AGILITY_GAME_LOST")
	self:SetChecked(true)
	self:ResolveOutcome(won and "SK_Feint" or "IT_KeepsakeRibbon")
end
