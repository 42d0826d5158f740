-- One of the thirty great finds: Slagborn Crown. AchievementItems counts the finds and marks this one.
AchievementItem24 = Achievement:New({
	Title = "ACH_ITEM_24",
	Description = "ACH_ITEM_24_DESC",
	ProgressGoal = 1,
	Item = "SlagbornCrown",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
