-- A wyrm drawn back into its coils: the Snap that follows strikes twice as hard (the wyrm's Snap reads and spends the coil).
CoilUp = Effect:New({
	Hidden = true,
	-- Gained in the wyrm's own turn, it lasts through the wyrm's next turn and no longer.
	TurnsLifetime = 1,
	Icon = "CoilUp.png",
})
