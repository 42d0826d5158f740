-- One of the thirty great finds: The Undersceptre. AchievementItems counts the finds and marks this one.
AchievementItem28 = Achievement:New({
	Title = "ACH_ITEM_28",
	Description = "ACH_ITEM_28_DESC",
	ProgressGoal = 1,
	Item = "TheUndersceptre",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
