-- One of the thirty great finds: Quicksilver Raker. AchievementItems counts the finds and marks this one.
AchievementItem19 = Achievement:New({
	Title = "ACH_ITEM_19",
	Description = "ACH_ITEM_19_DESC",
	ProgressGoal = 1,
	Item = "QuicksilverRaker",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
