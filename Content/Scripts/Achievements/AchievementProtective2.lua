-- A fight won behind four Protective Spheres raised in it.
AchievementProtective2 = Achievement:New({
	Title = "ACH_PROTECTIVE_2",
	Description = "ACH_PROTECTIVE_2_DESC",
	ProgressGoal = 4,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementProtective2:OnCombatWon()
	if Encounter:GetProtectiveSphereCasts() >= self.ProgressGoal then
		self:Unlock()
	end
end
