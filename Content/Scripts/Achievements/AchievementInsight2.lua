-- Insight used four times in one fight; the count starts again with every fight.
AchievementInsight2 = AchievementEmberguard2:New({
	Title = "ACH_INSIGHT_2",
	Description = "ACH_INSIGHT_2_DESC",
	ProgressGoal = 4,
	CountsUses = "Insight",
})
