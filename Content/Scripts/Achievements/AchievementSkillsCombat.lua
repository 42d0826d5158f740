-- Every combat skill learned, as the play statistics count them.
AchievementSkillsCombat = Achievement:New({
	Title = "ACH_SKILLS_COMBAT",
	Description = "ACH_SKILLS_COMBAT_DESC",
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "250",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementSkillsCombat:OnCombatSkillLearned(skill)
	if StatisticData:AllCombatSkillsLearned() then
		self:AdvanceProgress()
	end
end
