LoadGameObject("Witch")

-- Placeholder: the real content of this script arrives with the content issues.
RoamingWitch = Witch:New({
	Tier = 2,
	Fortitude = 14,
	Defense = 2,
	Willpower = 8,
})
