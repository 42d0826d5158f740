-- Every location of the world explored at least once (the story's own places aside), as the play statistics count them.
AchievementLocations = Achievement:New({
	Title = "ACH_LOCATIONS",
	Description = "ACH_LOCATIONS_DESC",
	ProgressGoal = 1,
	AwardType = "Currency",
	AwardValue = "250",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementLocations:OnLocationExplored(location)
	if StatisticData:AllLocationsExplored() then
		self:AdvanceProgress()
	end
end
