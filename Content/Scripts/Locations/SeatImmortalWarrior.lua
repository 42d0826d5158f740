-- Placeholder: the real content of this script arrives with the content issues.
SeatImmortalWarrior = Location:New({
	Ring = { 3 },
	Tier = 2,
	Outcome = "EN_SpiderQueen",
})
