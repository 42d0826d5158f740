LoadGameObject("FortitudeExhaustion")

-- A drain of the guard ("Def_Fort_Drain"): one Defense point per stack, never the last; a stack
-- wears off after six explored locations or at rest.
DefenseDrain = FortitudeExhaustion:New({
	Icon = "DefenseDrain.png",
	LocationsLifetime = 6,
	Stat = "Defense",
	Points = 1,
	StacksPerStep = 1,
	Share = false,
	Keep = 1,
})
