-- Placeholder: the real content of this script arrives with the content issues.
VaultOfTithes = Location:New({
	Ring = { 2 },
	Tier = 1,
	Outcome = "EN_Wraith",
})
