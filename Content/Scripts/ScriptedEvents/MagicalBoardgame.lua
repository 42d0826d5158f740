-- A spirit invites the hero to a game of glowing stones: a win brings a mysterious box, a loss a quarter of the
-- hero's purse.
MagicalBoardgame = ScriptedEvent:New({
	Text = "SE_MAGICAL_BOARDGAME_WON",
	Outcome = "IT_MysteriousBox",
})

function MagicalBoardgame:Enter()
	local won = Roll(40 + 2 * Player:GetLuckValue())
	self:ShowTextPrompt(won and "SE_MAGICAL_BOARDGAME_WON" or "SE_MAGICAL_BOARDGAME_LOST")
	if not won then
		local purse = Player:GetCurrency()
		Player:SetCurrency(purse - purse // 4)
	end
	self:SetChecked(true)
	self:ResolveOutcome(won and "IT_MysteriousBox" or "NE_Nothing")
end
