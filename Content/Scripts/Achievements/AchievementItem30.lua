-- One of the thirty great finds: Vorpal Sword. AchievementItems counts the finds and marks this one.
AchievementItem30 = Achievement:New({
	Title = "ACH_ITEM_30",
	Description = "ACH_ITEM_30_DESC",
	ProgressGoal = 1,
	Item = "VorpalSword",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
