-- One of the thirty great finds: Silvergleam Defender. AchievementItems counts the finds and marks this one.
AchievementItem23 = Achievement:New({
	Title = "ACH_ITEM_23",
	Description = "ACH_ITEM_23_DESC",
	ProgressGoal = 1,
	Item = "SilvergleamDefender",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
