LoadGameObject("Dragon")

-- Placeholder: the real content of this script arrives with the content issues.
ElderSkydarter = Dragon:New({
	Tier = 7,
	Fortitude = 34,
	Defense = 7,
	Willpower = 18,
})
