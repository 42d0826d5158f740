-- IllusionEffect: the OrbOfIllusions' double; the foe's first attack of the fight strikes the illusion and fizzles.
IllusionEffect = Effect:New({
	Hidden = true,
	OpponentTurnsLifetime = 1,
	Icon = "IllusionEffect.png",
})

function IllusionEffect:OnOpponentGetFizzleChance(chance)
	return 100
end
