-- Placeholder: the real content of this script arrives with the content issues.
ShatteredTower = Location:New({
	Ring = { 3 },
	Tier = 1,
	Outcome = "EN_Gorgon",
})
