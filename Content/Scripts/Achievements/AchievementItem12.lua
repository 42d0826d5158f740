-- One of the thirty great finds: Lightning Wand. AchievementItems counts the finds and marks this one.
AchievementItem12 = Achievement:New({
	Title = "ACH_ITEM_12",
	Description = "ACH_ITEM_12_DESC",
	ProgressGoal = 1,
	Item = "LightningWand",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
