-- A drinking contest at the well, of water: a winner learns the trick of a second breath (Energize), a loser is
-- given salt meat, not mead: the hero's drinking is this story's wound, never its reward.
WaterDrinkingContest = ScriptedEvent:New({
	Text = "SE_WATER_DRINKING_CONTEST_WON",
	Outcome = "SK_Energize",
})

function WaterDrinkingContest:Enter()
	local won = Roll(50 + 2 * Player:GetLuckValue())
	self:ShowTextPrompt(won and "SE_WATER_DRINKING_CONTEST_WON" or "SE_WATER_DRINKING_CONTEST_LOST")
	self:SetChecked(true)
	self:ResolveOutcome(won and "SK_Energize" or "IT_DriedMeat")
end
