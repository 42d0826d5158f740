-- One of the thirty great finds: Sentient Spellrobe. AchievementItems counts the finds and marks this one.
AchievementItem22 = Achievement:New({
	Title = "ACH_ITEM_22",
	Description = "ACH_ITEM_22_DESC",
	ProgressGoal = 1,
	Item = "SentientSpellrobe",
	AwardIcon = "Gfx/Achievements/Deed.png",
})
