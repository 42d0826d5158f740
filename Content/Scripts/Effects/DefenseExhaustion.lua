LoadGameObject("FortitudeExhaustion")

-- Fatigue of the guard: one Defense point lost for every four fights since the last rest, never the
-- last point.
DefenseExhaustion = FortitudeExhaustion:New({
	Icon = "DefenseExhaustion.png",
	Stat = "Defense",
	Points = 1,
	StacksPerStep = 4,
	Share = false,
	Keep = 1,
})
