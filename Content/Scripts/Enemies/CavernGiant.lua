LoadGameObject("Giant")

-- Placeholder: the real content of this script arrives with the content issues.
CavernGiant = Giant:New({
	Tier = 5,
	Fortitude = 26,
	Defense = 5,
	Willpower = 14,
})
