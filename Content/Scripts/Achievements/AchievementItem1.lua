-- One of the thirty great finds: Aurica. AchievementItems counts the finds and marks this one.
AchievementItem1 = Achievement:New({
	Title = "ACH_ITEM_1",
	Description = "ACH_ITEM_1_DESC",
	ProgressGoal = 1,
	Item = "Aurica",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
