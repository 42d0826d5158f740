-- Fights won, anywhere. A template: its tiers derive from it.
AchievementWinFights = Achievement:New({
	Internal = true,
	Active = false,
	Secret = true,
})

function AchievementWinFights:OnCombatWon()
	self:AdvanceProgress()
end
