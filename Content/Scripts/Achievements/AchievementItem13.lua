-- One of the thirty great finds: Living Armour. AchievementItems counts the finds and marks this one.
AchievementItem13 = Achievement:New({
	Title = "ACH_ITEM_13",
	Description = "ACH_ITEM_13_DESC",
	ProgressGoal = 1,
	Item = "LivingArmor",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
