-- One of the thirty great finds: Robe of the Exalted. AchievementItems counts the finds and marks this one.
AchievementItem20 = Achievement:New({
	Title = "ACH_ITEM_20",
	Description = "ACH_ITEM_20_DESC",
	ProgressGoal = 1,
	Item = "RobeOfTheExalted",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
