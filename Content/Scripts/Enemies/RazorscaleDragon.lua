LoadGameObject("Dragon")

-- The razorscale dragon: a dragon armoured in blade-edged scales, whose wings are its second shield.
RazorscaleDragon = Dragon:New({
	Tier = 6,
	Fortitude = 40,
	Defense = 7,
	Willpower = 22,
	FortitudeDamage = 1,
	LootDropChance = 55,
	BreathChance = 30,
	GlareChance = 20,
})
