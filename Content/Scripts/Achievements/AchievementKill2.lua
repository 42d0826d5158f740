-- The five great dead and their masters slain, each once: the counter is how many of the five have fallen.
AchievementKill2 = Achievement:New({
	Title = "ACH_KILL_2",
	Description = "ACH_KILL_2_DESC",
	ProgressGoal = 5,
	Foes = { "AncientAbomination", "DreadMagusEmperor", "GreaterDarkOne", "LichAscendant", "LichOfTheElderstave" },
	Slain = {},
	AwardType = "Item",
	AwardValue = "HallowedCaduceus",
	AwardIcon = "HallowedCaduceus.png",
})

-- Each foe's fall is kept as a flag of its own, so killing one twice counts once.
function AchievementKill2:OnEnemyKilled(enemy)
	for _, foe in ipairs(self.Foes) do
		if foe == enemy and not self.Slain[foe] then
			self.Slain[foe] = true
			self:AdvanceProgress()
		end
	end
end

function AchievementKill2:OnSaveDataChunk()
	for _, foe in ipairs(self.Foes) do
		self:SetBoolSaveDataValue(foe, self.Slain[foe] == true)
	end
end

function AchievementKill2:OnLoadDataChunk()
	Achievement.OnLoadDataChunk(self)
	self.Slain = {}
	for _, foe in ipairs(self.Foes) do
		self.Slain[foe] = self:GetBoolSaveDataValue(foe)
	end
end
