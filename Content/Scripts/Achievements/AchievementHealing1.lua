-- Ten healing potions drunk that did their work.
AchievementHealing1 = Achievement:New({
	Title = "ACH_HEALING_1",
	Description = "ACH_HEALING_1_DESC",
	ProgressGoal = 10,
	AwardType = "Currency",
	AwardValue = "50",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementHealing1:OnPotionUsed(potion, worked)
	if potion == "HealingPotion" and worked then
		self:AdvanceProgress()
	end
end
