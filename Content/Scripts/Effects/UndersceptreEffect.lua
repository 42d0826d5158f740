-- TheUndersceptre's power: its bearer stands until all three pools are broken (the program's rule).
UndersceptreEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "UndersceptreEffect.png",
})
