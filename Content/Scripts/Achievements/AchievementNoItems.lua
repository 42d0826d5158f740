-- A secret: a fight won with no weapon, no garb and no accessory.
AchievementNoItems = Achievement:New({
	Title = "ACH_NO_ITEMS",
	Description = "ACH_NO_ITEMS_DESC",
	Secret = true,
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "100",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementNoItems:OnCombatWon()
	if Player:GetEmptyItemSlotsCount() == 3 then
		self:AdvanceProgress()
	end
end
