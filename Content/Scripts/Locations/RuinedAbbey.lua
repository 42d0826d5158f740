-- Placeholder: the real content of this script arrives with the content issues.
RuinedAbbey = Location:New({
	Ring = { 1 },
	Tier = 1,
	Outcome = "EN_Bandit",
})
