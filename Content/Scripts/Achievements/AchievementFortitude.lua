-- The Fortitude chains: Fortitude damage the hero takes, in all or in one fight. A template: its tiers derive from it.
AchievementFortitude = Achievement:New({
	Internal = true,
	Active = false,
	Secret = true,
	IncrementalPopups = false,
	PerFight = false,
})

function AchievementFortitude:OnCombatStarted()
	if self.PerFight then
		self:ResetProgress()
	end
end

function AchievementFortitude:OnFortDamageTaken(damage)
	if damage > 0 then
		self:AdvanceProgressByValue(damage)
	end
end
