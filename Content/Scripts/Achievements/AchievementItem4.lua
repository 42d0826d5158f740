-- One of the thirty great finds: Champion’s Sword. AchievementItems counts the finds and marks this one.
AchievementItem4 = Achievement:New({
	Title = "ACH_ITEM_4",
	Description = "ACH_ITEM_4_DESC",
	ProgressGoal = 1,
	Item = "ChampionSword",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
