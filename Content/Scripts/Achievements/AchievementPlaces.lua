-- The six resting places of the road each visited three times: the Inn, the smithy, the healer's hut, the hot springs, the meditation stone and the etched oak. The counter is how many of the six are done.
AchievementPlaces = Achievement:New({
	Title = "ACH_PLACES",
	Description = "ACH_PLACES_DESC",
	IncrementalPopups = true,
	ProgressGoal = 6,
	Visits = 3,
	Places = { "Inn", "Smithy", "HealersHut", "HotSprings", "MeditationStone", "EtchedOak" },
	Counts = {},
	AwardType = "Currency",
	AwardValue = "150",
	AwardIcon = "Gfx/Achievements/Coins.png",
})

function AchievementPlaces:OnPlaceEnter(place)
	for _, name in ipairs(self.Places) do
		if name == place then
			local visits = (self.Counts[name] or 0) + 1
			self.Counts[name] = visits
			if visits == self.Visits then
				self:AdvanceProgress()
			else
				self:SaveDataChunk()
			end
		end
	end
end

-- The six visit counts are kept beside the counter.
function AchievementPlaces:OnSaveDataChunk()
	for _, name in ipairs(self.Places) do
		self:SetIntSaveDataValue(name, self.Counts[name] or 0)
	end
end

function AchievementPlaces:OnLoadDataChunk()
	Achievement.OnLoadDataChunk(self)
	self.Counts = {}
	for _, name in ipairs(self.Places) do
		self.Counts[name] = self:GetIntSaveDataValue(name)
	end
end
