-- A secret: the potion of no effect drunk, to no effect.
AchievementPotionNoEffect = Achievement:New({
	Title = "ACH_POTION_NO_EFFECT",
	Description = "ACH_POTION_NO_EFFECT_DESC",
	Secret = true,
	ProgressGoal = 1,
	AwardType = "Item",
	AwardValue = "PotionOfNoEffect",
	AwardIcon = "PotionOfNoEffect.png",
})

function AchievementPotionNoEffect:OnPotionUsed(potion, worked)
	if potion == "PotionOfNoEffect" then
		self:AdvanceProgress()
	end
end
