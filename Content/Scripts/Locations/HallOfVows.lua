-- Placeholder: the real content of this script arrives with the content issues.
HallOfVows = Location:New({
	Ring = { 3 },
	Tier = 3,
	Outcome = "EN_Lich",
})
