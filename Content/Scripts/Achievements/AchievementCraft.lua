-- Five items made in the Amalgamation Device.
AchievementCraft = Achievement:New({
	Title = "ACH_CRAFT",
	Description = "ACH_CRAFT_DESC",
	ProgressGoal = 5,
	AwardType = "Item",
	AwardValue = "ArcaneKey",
	AwardIcon = "ArcaneKey.png",
})

function AchievementCraft:OnItemCraftFinished(item)
	self:AdvanceProgress()
end
