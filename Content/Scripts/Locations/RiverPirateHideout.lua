-- Placeholder: the real content of this script arrives with the content issues.
RiverPirateHideout = Location:New({
	Ring = { 1 },
	Tier = 3,
	Outcome = "EN_GraveRobber",
})
