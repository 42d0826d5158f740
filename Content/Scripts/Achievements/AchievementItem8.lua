-- One of the thirty great finds: Gorgon Armour. AchievementItems counts the finds and marks this one.
AchievementItem8 = Achievement:New({
	Title = "ACH_ITEM_8",
	Description = "ACH_ITEM_8_DESC",
	ProgressGoal = 1,
	Item = "GorgonArmor",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
