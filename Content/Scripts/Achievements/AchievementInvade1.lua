-- Invade Mind used twenty times.
AchievementInvade1 = Achievement:New({
	Title = "ACH_INVADE_1",
	Description = "ACH_INVADE_1_DESC",
	CountsUses = "InvadeMind",
	ProgressGoal = 20,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementInvade2",
})
