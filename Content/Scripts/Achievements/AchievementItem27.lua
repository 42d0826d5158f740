-- One of the thirty great finds: Sword of Mirrors. AchievementItems counts the finds and marks this one.
AchievementItem27 = Achievement:New({
	Title = "ACH_ITEM_27",
	Description = "ACH_ITEM_27_DESC",
	ProgressGoal = 1,
	Item = "SwordMirrors",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
