-- Fifty fights in which Backstab found its mark, each fight counted once.
AchievementBackstab = Achievement:New({
	Title = "ACH_BACKSTAB",
	Description = "ACH_BACKSTAB_DESC",
	ProgressGoal = 50,
	Used = false,
	AwardType = "Item",
	AwardValue = "DaggerOfBackstabbing",
	AwardIcon = "DaggerOfBackstabbing.png",
})

function AchievementBackstab:OnCombatStarted()
	self.Used = false
end

function AchievementBackstab:OnCombatSkillUsed(skill)
	if skill == "Backstab" then
		self.Used = true
	end
end

function AchievementBackstab:OnCombatFinished(fizzles)
	if self.Used then
		self.Used = false
		self:AdvanceProgress()
	end
end
