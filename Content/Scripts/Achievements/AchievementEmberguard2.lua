-- Emberguard raised three times in one fight; the count starts again with every fight.
AchievementEmberguard2 = Achievement:New({
	Title = "ACH_EMBERGUARD_2",
	Description = "ACH_EMBERGUARD_2_DESC",
	ProgressGoal = 3,
	CountsUses = "Emberguard",
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementEmberguard2:OnCombatStarted()
	self:ResetProgress()
end
