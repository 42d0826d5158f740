-- One of the thirty great finds: Stalwart. AchievementItems counts the finds and marks this one.
AchievementItem26 = Achievement:New({
	Title = "ACH_ITEM_26",
	Description = "ACH_ITEM_26_DESC",
	ProgressGoal = 1,
	Item = "Stalwart",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
