LoadGameObject("FortitudeExhaustion")

-- A drain of the body from a negative outcome ("Fort_Drain"): three Fortitude points per stack until
-- the hero rests; a stack wears off after six explored locations.
FortitudeDrain = FortitudeExhaustion:New({
	Icon = "FortitudeDrain.png",
	LocationsLifetime = 6,
	Stat = "Fortitude",
	Points = 3,
	StacksPerStep = 1,
	Share = false,
	Keep = 1,
})
