-- One of the thirty great finds: Carbuncle of the Goddess. AchievementItems counts the finds and marks this one.
AchievementItem3 = Achievement:New({
	Title = "ACH_ITEM_3",
	Description = "ACH_ITEM_3_DESC",
	ProgressGoal = 1,
	Item = "CarbuncleOfTheGoddess",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
