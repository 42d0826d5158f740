-- One of the thirty great finds: Necklace of Eyes. AchievementItems counts the finds and marks this one.
AchievementItem16 = Achievement:New({
	Title = "ACH_ITEM_16",
	Description = "ACH_ITEM_16_DESC",
	ProgressGoal = 1,
	Item = "NecklaceOfEyes",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
