-- Placeholder: the real content of this script arrives with the content issues.
-- A story location: the tutorial sends the player here, so it belongs to no ring.
TutorialPetrifiedWoods = Location:New({
	Tier = 1,
	Plot = true,
	Outcome = "EN_Skeleton",
})
