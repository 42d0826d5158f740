-- One of the thirty great finds: Master Staff of Inhibition. AchievementItems counts the finds and marks this one.
AchievementItem14 = Achievement:New({
	Title = "ACH_ITEM_14",
	Description = "ACH_ITEM_14_DESC",
	ProgressGoal = 1,
	Item = "MasterStaffOfInhibition",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
