LoadGameObject("SpiderQueen")

-- Placeholder: the real content of this script arrives with the content issues.
AbyssalWidow = SpiderQueen:New({
	Tier = 6,
	Fortitude = 30,
	Defense = 6,
	Willpower = 16,
})
