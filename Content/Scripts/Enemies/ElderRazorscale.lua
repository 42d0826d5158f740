LoadGameObject("Dragon")

-- Placeholder: the real content of this script arrives with the content issues.
ElderRazorscale = Dragon:New({
	Tier = 8,
	Fortitude = 38,
	Defense = 8,
	Willpower = 20,
})
