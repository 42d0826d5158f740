-- Placeholder: the real content of this script arrives with the content issues.
HauntedFord = Location:New({
	Ring = { 1, 2 },
	Tier = 1,
	Outcome = "EN_Witch",
})
