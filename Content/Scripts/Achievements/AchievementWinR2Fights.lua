-- Fights won in the river country of the second ring. A template: its tiers derive from it.
AchievementWinR2Fights = Achievement:New({
	Internal = true,
	Active = false,
	Secret = true,
})

function AchievementWinR2Fights:OnCombatWon()
	if Player:GetCurrentRing() == 2 then
		self:AdvanceProgress()
	end
end
