-- The healer's hut visited three times; the second tier derives from this one.
AchievementHealersHut1 = Achievement:New({
	Title = "ACH_HEALERS_HUT_1",
	Description = "ACH_HEALERS_HUT_1_DESC",
	ProgressGoal = 3,
	AwardType = "Currency",
	AwardValue = "25",
	AwardIcon = "Gfx/Achievements/Coins.png",
	NextTier = "AchievementHealersHut2",
})

function AchievementHealersHut1:OnPlaceEnter(place)
	if place == "HealersHut" then
		self:AdvanceProgress()
	end
end
