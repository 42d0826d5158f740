-- One of the thirty great finds: Seeking Blade. AchievementItems counts the finds and marks this one.
AchievementItem21 = Achievement:New({
	Title = "ACH_ITEM_21",
	Description = "ACH_ITEM_21_DESC",
	ProgressGoal = 1,
	Item = "SeekingBlade",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
