-- DefenseRestoration: armour that knits itself; 1 Defense back at the start of each of the bearer's next two turns.
LoadGameObject("FortitudeRestoration")
DefenseRestoration = FortitudeRestoration:New({
	TurnsLifetime = 1,
	Icon = "DefenseRestoration.png",
	Pool = "Defense",
	Amount = 1,
})
