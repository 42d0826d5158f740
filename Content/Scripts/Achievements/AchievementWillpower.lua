-- The Willpower chains: Willpower damage the hero takes, in all or in one fight. A template: its tiers derive from it.
AchievementWillpower = Achievement:New({
	Internal = true,
	Active = false,
	Secret = true,
	PerFight = false,
})

function AchievementWillpower:OnCombatStarted()
	if self.PerFight then
		self:ResetProgress()
	end
end

function AchievementWillpower:OnWillpowerDamageTaken(damage)
	if damage > 0 then
		self:AdvanceProgressByValue(damage)
	end
end
