-- Placeholder: the real content of this script arrives with the content issues.
LakesideTown = Location:New({
	Ring = { 1 },
	Tier = 2,
	Outcome = "EN_GraveRobber",
})
