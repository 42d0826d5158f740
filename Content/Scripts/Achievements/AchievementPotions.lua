-- Every kind of potion drunk at least once, as the play statistics count them.
AchievementPotions = Achievement:New({
	Title = "ACH_POTIONS",
	Description = "ACH_POTIONS_DESC",
	ProgressGoal = 1,
	AwardType = "Item",
	AwardValue = "GoldenPotion",
	AwardIcon = "GoldenPotion.png",
})

function AchievementPotions:OnPotionUsed(potion, worked)
	if StatisticData:AllPotionTypesUsed() then
		self:AdvanceProgress()
	end
end
