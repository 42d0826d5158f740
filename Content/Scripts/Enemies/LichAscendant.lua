LoadGameObject("Lich")

-- Placeholder: the real content of this script arrives with the content issues.
LichAscendant = Lich:New({
	Tier = 7,
	Fortitude = 34,
	Defense = 7,
	Willpower = 18,
})
