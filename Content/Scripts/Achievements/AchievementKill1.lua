-- A hundred enemies slain, of any kind.
AchievementKill1 = Achievement:New({
	Title = "ACH_KILL_1",
	Description = "ACH_KILL_1_DESC",
	ProgressGoal = 100,
	AwardType = "Currency",
	AwardValue = "150",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementKill1:OnEnemyKilled(enemy)
	self:AdvanceProgress()
end
