-- Placeholder: the real content of this script arrives with the content issues.
VillageOfLorn = Location:New({
	Ring = { 1 },
	Tier = 2,
	Outcome = "EN_Skeleton",
})
