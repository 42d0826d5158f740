-- A fight won with eight Chip Shot hits landed in it.
AchievementChipShot2 = Achievement:New({
	Title = "ACH_CHIP_SHOT_2",
	Description = "ACH_CHIP_SHOT_2_DESC",
	ProgressGoal = 8,
	AwardType = "CombatSkill",
	AwardValue = "CalledShot",
	AwardIcon = "CalledShot.png",
})

function AchievementChipShot2:OnCombatWon()
	if Encounter:GetChipShotHits() >= self.ProgressGoal then
		self:Unlock()
	end
end
