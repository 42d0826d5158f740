LoadGameObject("Dragon")

-- Placeholder: the real content of this script arrives with the content issues.
WindshriekerDragon = Dragon:New({
	Tier = 6,
	Fortitude = 30,
	Defense = 6,
	Willpower = 16,
})
