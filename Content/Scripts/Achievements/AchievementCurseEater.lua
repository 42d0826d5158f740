-- Ten fights won with a cursed item worn; the reward is the charm that eats curses.
AchievementCurseEater = Achievement:New({
	Title = "ACH_CURSE_EATER",
	Description = "ACH_CURSE_EATER_DESC",
	ProgressGoal = 10,
	AwardType = "Item",
	AwardValue = "CurseEater",
	AwardIcon = "CurseEater.png",
})

function AchievementCurseEater:OnCombatWon()
	if Player:GetEquippedCursedItemsCount() > 0 then
		self:AdvanceProgress()
	end
end
