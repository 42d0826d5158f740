-- PotionOfInvisibility: the hero slips past the next three locations; the program skips their
-- outcomes while this is attached.
Invisibility = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "Invisibility.png",
	LocationsLifetime = 3,
})
