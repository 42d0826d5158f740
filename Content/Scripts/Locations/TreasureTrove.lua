-- Placeholder: the real content of this script arrives with the content issues.
TreasureTrove = Location:New({
	Ring = { 2 },
	Tier = 2,
	Outcome = "EN_CultistOfCasparos",
})
