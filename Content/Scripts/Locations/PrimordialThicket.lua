-- Placeholder: the real content of this script arrives with the content issues.
PrimordialThicket = Location:New({
	Ring = { 3 },
	Tier = 1,
	Outcome = "EN_SpiderQueen",
})
