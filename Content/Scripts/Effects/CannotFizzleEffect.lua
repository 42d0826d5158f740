-- A sure hand: the hero's skills skip the fizzle roll, and the preview shows no chance to fizzle.
-- Gained in one turn, it lasts through the hero's next turn.
CannotFizzleEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "CannotFizzleEffect.png",
	TurnsLifetime = 1,
})
