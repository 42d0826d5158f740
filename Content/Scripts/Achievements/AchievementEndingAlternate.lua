-- The other ending: the Lady of the Welkin beaten on the high lake. A secret; the story advances it when that fight is won.
AchievementEndingAlternate = Achievement:New({
	Title = "ACH_ENDING_ALTERNATE",
	Description = "ACH_ENDING_ALTERNATE_DESC",
	Secret = true,
	ProgressGoal = 1,
	AwardIcon = "Gfx/Achievements/Deed.png",
})
