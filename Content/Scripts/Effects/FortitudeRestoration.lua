-- FortitudeRestoration: a restoring warmth; 2 Fortitude back at the start of each of the bearer's next three turns.
FortitudeRestoration = Effect:New({
	Hidden = true,
	TurnsLifetime = 2,
	Icon = "FortitudeRestoration.png",
	Pool = "Fortitude",
	Amount = 2,
})

function FortitudeRestoration:OnTurnStart()
	Healing.Restore(self.Owner, self.Pool, self.Amount)
end
