-- SoulshieldEffect: Soulshield's ward; Willpower damage to the bearer is halved for the foe's next three turns.
LoadGameObject("ProtectiveSphereEffect")
SoulshieldEffect = ProtectiveSphereEffect:New({
	OpponentTurnsLifetime = 3,
	Icon = "SoulshieldEffect.png",
	Halved = { Willpower = true },
})
