LoadGameObject("Dragon")

-- Placeholder: the real content of this script arrives with the content issues.
SkydarterDragon = Dragon:New({
	Tier = 5,
	Fortitude = 26,
	Defense = 5,
	Willpower = 14,
})
