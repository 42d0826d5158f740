-- Chip Shot five times in a row in one fight: any other skill, a fizzle or a new fight starts the count again.
AchievementChipShot1 = Achievement:New({
	Title = "ACH_CHIP_SHOT_1",
	Description = "ACH_CHIP_SHOT_1_DESC",
	IncrementalPopups = true,
	ProgressGoal = 5,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementChipShot1:OnCombatStarted()
	self:ResetProgress()
end

function AchievementChipShot1:OnCombatSkillFizzled(skill)
	self:ResetProgress()
end

function AchievementChipShot1:OnCombatSkillUsed(skill)
	if skill == "ChipShot" then
		self:AdvanceProgress()
	else
		self:ResetProgress()
	end
end
