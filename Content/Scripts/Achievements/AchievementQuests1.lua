-- Quests completed, first tier of the one long chain: the first quest done. Every later tier derives from it.
AchievementQuests1 = Achievement:New({
	Title = "ACH_QUESTS_1",
	Description = "ACH_QUESTS_1_DESC",
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementQuests2",
})

function AchievementQuests1:OnQuestCompleted()
	self:AdvanceProgress()
end
