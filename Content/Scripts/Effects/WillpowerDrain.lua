LoadGameObject("FortitudeExhaustion")

-- A drain of the mind ("Wp_Drain"): two Willpower points per stack; a stack wears off after six
-- explored locations or at rest.
WillpowerDrain = FortitudeExhaustion:New({
	Icon = "WillpowerDrain.png",
	LocationsLifetime = 6,
	Stat = "Willpower",
	Points = 2,
	StacksPerStep = 1,
	Share = false,
	Keep = 1,
})
