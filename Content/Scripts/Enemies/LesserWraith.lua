LoadGameObject("Wraith")

-- Placeholder: the real content of this script arrives with the content issues.
LesserWraith = Wraith:New({
	Tier = 2,
	Fortitude = 14,
	Defense = 2,
	Willpower = 8,
})
