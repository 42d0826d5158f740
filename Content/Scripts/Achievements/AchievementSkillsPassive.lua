-- Every level of every passive skill learned, as the play statistics count them.
AchievementSkillsPassive = Achievement:New({
	Title = "ACH_SKILLS_PASSIVE",
	Description = "ACH_SKILLS_PASSIVE_DESC",
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "250",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementSkillsPassive:OnPassiveSkillLearned(skill)
	if StatisticData:AllPassiveSkillsLearned() then
		self:AdvanceProgress()
	end
end
