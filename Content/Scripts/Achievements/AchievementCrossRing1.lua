-- The second ring reached: the river country. The third ring derives from this one.
AchievementCrossRing1 = Achievement:New({
	Title = "ACH_CROSS_RING_1",
	Description = "ACH_CROSS_RING_1_DESC",
	ProgressGoal = 1,
	Ring = 2,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementCrossRing1:OnRingTransitionCompleted(ring)
	if ring == self.Ring then
		self:AdvanceProgress()
	end
end
