LoadGameObject("Wyrm")

-- Placeholder: the real content of this script arrives with the content issues.
SylvanWyrm = Wyrm:New({
	Tier = 3,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
})
