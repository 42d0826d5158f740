-- The thirty great finds: each one found for the first time marks its own achievement (AchievementItem1 to 30) and counts here.
AchievementItems = Achievement:New({
	Title = "ACH_ITEMS",
	Description = "ACH_ITEMS_DESC",
	IncrementalPopups = true,
	ProgressGoal = 30,
	AwardType = "Currency",
	AwardValue = "250",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementItems:OnItemGained(item)
	for find = 1, 30 do
		local achievement = _G["AchievementItem" .. find]
		if achievement.Item == item and not achievement:GetUnlocked() then
			achievement:AdvanceProgress()
			self:AdvanceProgress()
		end
	end
end
