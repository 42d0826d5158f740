LoadGameObject("RazorscaleDragon")

-- The elder razorscale: an ancient armoured dragon whose scales have turned every blade for an age; it falls only when two of its pools are spent.
ElderRazorscale = RazorscaleDragon:New({
	Tier = 8,
	Fortitude = 42,
	Defense = 8,
	Willpower = 24,
	LootDropChance = 100,
	PassiveSkills = { "Formidable" },
})
