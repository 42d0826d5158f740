-- One of the thirty great finds: Hematite Swan Ward. AchievementItems counts the finds and marks this one.
AchievementItem10 = Achievement:New({
	Title = "ACH_ITEM_10",
	Description = "ACH_ITEM_10_DESC",
	ProgressGoal = 1,
	Item = "HematiteSwanWard",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
