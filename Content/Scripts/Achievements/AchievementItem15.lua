-- One of the thirty great finds: Mind Shield Bascinet. AchievementItems counts the finds and marks this one.
AchievementItem15 = Achievement:New({
	Title = "ACH_ITEM_15",
	Description = "ACH_ITEM_15_DESC",
	ProgressGoal = 1,
	Item = "MindShieldBascinet",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
