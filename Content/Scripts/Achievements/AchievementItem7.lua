-- One of the thirty great finds: Goldbrand. AchievementItems counts the finds and marks this one.
AchievementItem7 = Achievement:New({
	Title = "ACH_ITEM_7",
	Description = "ACH_ITEM_7_DESC",
	ProgressGoal = 1,
	Item = "Goldbrand",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
