-- A roar that shakes the nerve: the player's skills are 15 more likely to fizzle for the player's next two turns.
OminousRoar = Effect:New({
	Hidden = true,
	-- Gained in the enemy's turn, so an own-turn count of 1 covers two of the player's turns.
	TurnsLifetime = 1,
	Icon = "OminousRoar.png",
})

function OminousRoar:OnGetFizzleChance(value)
	return value + 15
end
