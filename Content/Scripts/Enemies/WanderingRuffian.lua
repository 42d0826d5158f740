LoadGameObject("Bandit")

-- Placeholder: the real content of this script arrives with the content issues.
WanderingRuffian = Bandit:New({
	Tier = 1,
	Fortitude = 10,
	Defense = 1,
	Willpower = 6,
})
