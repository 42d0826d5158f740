-- Placeholder: the real content of this script arrives with the content issues.
CursedMountainPass = Location:New({
	Ring = { 2, 3 },
	Tier = 1,
	Outcome = "EN_DarkOne",
})
