LoadGameObject("FortitudeExhaustion")

-- Weariness of the mind: one Willpower point lost for every two fights since the last rest, at most
-- a quarter of the pool.
WillpowerExhaustion = FortitudeExhaustion:New({
	Icon = "WillpowerExhaustion.png",
	Stat = "Willpower",
	Points = 1,
	StacksPerStep = 2,
	Share = 4,
	Keep = 1,
})
