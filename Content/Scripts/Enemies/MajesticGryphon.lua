LoadGameObject("Gryphon")

-- Placeholder: the real content of this script arrives with the content issues.
MajesticGryphon = Gryphon:New({
	Tier = 6,
	Fortitude = 30,
	Defense = 6,
	Willpower = 16,
})
