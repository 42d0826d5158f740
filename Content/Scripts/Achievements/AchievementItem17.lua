-- One of the thirty great finds: Orb of Illusions. AchievementItems counts the finds and marks this one.
AchievementItem17 = Achievement:New({
	Title = "ACH_ITEM_17",
	Description = "ACH_ITEM_17_DESC",
	ProgressGoal = 1,
	Item = "OrbOfIllusions",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
