-- One of the thirty great finds: Aurusvix. AchievementItems counts the finds and marks this one.
AchievementItem2 = Achievement:New({
	Title = "ACH_ITEM_2",
	Description = "ACH_ITEM_2_DESC",
	ProgressGoal = 1,
	Item = "Aurusvix",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
