-- One of the thirty great finds: Intrepid. AchievementItems counts the finds and marks this one.
AchievementItem11 = Achievement:New({
	Title = "ACH_ITEM_11",
	Description = "ACH_ITEM_11_DESC",
	ProgressGoal = 1,
	Item = "Intrepid",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
