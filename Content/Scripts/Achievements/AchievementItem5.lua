-- One of the thirty great finds: Dragonblood Sword. AchievementItems counts the finds and marks this one.
AchievementItem5 = Achievement:New({
	Title = "ACH_ITEM_5",
	Description = "ACH_ITEM_5_DESC",
	ProgressGoal = 1,
	Item = "DragonbloodSword",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
