-- One of the thirty great finds: Truesilver Spire. AchievementItems counts the finds and marks this one.
AchievementItem29 = Achievement:New({
	Title = "ACH_ITEM_29",
	Description = "ACH_ITEM_29_DESC",
	ProgressGoal = 1,
	Item = "TruesilverSpire",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
