-- Placeholder: the real content of this script arrives with the content issues.
RampartsBattlefield = Location:New({
	Ring = { 3 },
	Tier = 2,
	Outcome = "EN_DarkOne",
})
