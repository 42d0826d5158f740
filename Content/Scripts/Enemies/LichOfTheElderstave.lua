LoadGameObject("Lich")

-- Placeholder: the real content of this script arrives with the content issues.
LichOfTheElderstave = Lich:New({
	Tier = 8,
	Fortitude = 38,
	Defense = 8,
	Willpower = 20,
})
