-- One of the thirty great finds: Profane Avenger. AchievementItems counts the finds and marks this one.
AchievementItem18 = Achievement:New({
	Title = "ACH_ITEM_18",
	Description = "ACH_ITEM_18_DESC",
	ProgressGoal = 1,
	Item = "ProfaneAvenger",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
