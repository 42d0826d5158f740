-- Five fights won in which Insight opened the hero's eyes; the later tiers derive from this one.
AchievementTruesight1 = Achievement:New({
	Title = "ACH_TRUESIGHT_1",
	Description = "ACH_TRUESIGHT_1_DESC",
	ProgressGoal = 5,
	Seen = false,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementTruesight2",
})

function AchievementTruesight1:OnCombatStarted()
	self.Seen = false
end

function AchievementTruesight1:OnCombatSkillUsed(skill)
	if skill == "Insight" then
		self.Seen = true
	end
end

function AchievementTruesight1:OnCombatWon()
	if self.Seen then
		self:AdvanceProgress()
	end
end
