-- One of the thirty great finds: Hallowed Caduceus. AchievementItems counts the finds and marks this one.
AchievementItem9 = Achievement:New({
	Title = "ACH_ITEM_9",
	Description = "ACH_ITEM_9_DESC",
	ProgressGoal = 1,
	Item = "HallowedCaduceus",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
