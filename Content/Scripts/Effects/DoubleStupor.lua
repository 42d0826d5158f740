-- DoubleStupor: a deep daze; on the hero two offered skills are locked for a turn, on a foe its next attack fizzles far more often.
LoadGameObject("Stupor")
DoubleStupor = Stupor:New({
	Icon = "DoubleStupor.png",
	Locks = 2,
	Daze = 40,
})
