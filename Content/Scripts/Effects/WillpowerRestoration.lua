-- WillpowerRestoration: a clearing of the mind; 2 Willpower back at the start of each of the bearer's next three turns.
LoadGameObject("FortitudeRestoration")
WillpowerRestoration = FortitudeRestoration:New({
	TurnsLifetime = 2,
	Icon = "WillpowerRestoration.png",
	Pool = "Willpower",
	Amount = 2,
})
