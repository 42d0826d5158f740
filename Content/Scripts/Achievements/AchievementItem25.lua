-- One of the thirty great finds: Soltarius. AchievementItems counts the finds and marks this one.
AchievementItem25 = Achievement:New({
	Title = "ACH_ITEM_25",
	Description = "ACH_ITEM_25_DESC",
	ProgressGoal = 1,
	Item = "Soltarius",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
