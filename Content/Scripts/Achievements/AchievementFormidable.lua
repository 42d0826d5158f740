-- Five formidable foes slain: enemies that fall only with two pools spent.
AchievementFormidable = Achievement:New({
	Title = "ACH_FORMIDABLE",
	Description = "ACH_FORMIDABLE_DESC",
	ProgressGoal = 5,
	AwardType = "Currency",
	AwardValue = "150",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementFormidable:OnEnemyKilled(enemy)
	for _, passive in ipairs(_G[enemy].PassiveSkills or {}) do
		if passive == "Formidable" then
			return self:AdvanceProgress()
		end
	end
end
