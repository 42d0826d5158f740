-- Resplendent Blow used twenty times.
AchievementResplendent1 = Achievement:New({
	Title = "ACH_RESPLENDENT_1",
	Description = "ACH_RESPLENDENT_1_DESC",
	CountsUses = "ResplendentBlow",
	ProgressGoal = 20,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementResplendent2",
})
