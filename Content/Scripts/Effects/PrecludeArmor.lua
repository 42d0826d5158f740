-- The curse of some robes and staffs: while attached no armour rank is allowed at all.
PrecludeArmor = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "PrecludeArmor.png",
})
