-- One of the thirty great finds: Fenix Feather Cloak. AchievementItems counts the finds and marks this one.
AchievementItem6 = Achievement:New({
	Title = "ACH_ITEM_6",
	Description = "ACH_ITEM_6_DESC",
	ProgressGoal = 1,
	Item = "FenixFeatherCloak",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
