-- SeekingBladeEffect: the SeekingBlade's sure aim; in the bearer's first turn of a fight nothing
-- the bearer tries can fizzle.
SeekingBladeEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "SeekingBladeEffect.png",
})

function SeekingBladeEffect:OnGetFizzleChance(chance)
	if self.Owner:IsPlayer() and Encounter:IsPlayerTurn() and Encounter:GetPlayerTurn() == 0 then
		return math.min(chance, 0)
	end
	return chance
end
