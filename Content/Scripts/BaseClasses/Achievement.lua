Achievement = SaveDataObject:New({
	Title = "ACH_Title",
	Description = "ACH_Desc",
	IncrementalPopups = false,
	Internal = false,
	AwardIcon = "skill_placeholder.png",
	AwardValue = "",
	AwardType = "Undefined",
	ProgressGoal = 0,
	ProgressCounter = 0,
	Active = true,
	Secret = false,
	Unlocked = false,
	-- The tier a chain opens when this one is earned ("" for none).
	NextTier = "",
	-- The combat skill whose every use counts (a skill-use achievement), "" for none.
	CountsUses = "",
	-- The passive skill and the level at which a learning earns the achievement, "" for none.
	LearnsSkill = "",
	LearnsLevel = 1,
})

function Achievement:OnLoadDataChunk()
	self:SetProgressCounter(self:GetIntSaveDataValue("ProgressCounter"))
	self:SetUnlocked(self:GetBoolSaveDataValue("Unlocked"))
end

function Achievement:OnSaveDataChunk()
end

function Achievement:OnProgressAdvance()
	self:SaveDataChunk()
end

-- An earned tier opens the next one of its chain; a coin award is paid here, since the game
-- itself grants only skills and items.
function Achievement:OnUnlock()
	local next = _G[self.NextTier]
	if next then
		next:SetSecret(false)
		next:SetActive(true)
	end
	if self.AwardType == "Currency" then
		Player:SetCurrency(Player:GetCurrency() + tonumber(self.AwardValue))
	end
end

-- Achievements override only the happenings they count; the others do nothing.
local function Nothing()
end

for _, hook in ipairs({
	"OnPlaceEnter", "OnMerchantVisited", "OnItemEquipped", "OnItemGained", "OnPotionUsed",
	"OnFortDamageTaken", "OnWillpowerDamageTaken",
	"OnCombatStarted", "OnCombatFinished", "OnCombatLost", "OnCombatWon",
	"OnCombatSkillFizzled", "OnCombatSkillUsed", "OnCombatSkillLearned", "OnPassiveSkillLearned",
	"OnSacrifice", "OnAmalgamate", "OnPlayerTurnStarted", "OnEnemyKilled",
	"OnItemCraftFinished", "OnLocationExplored", "OnQuestCompleted", "OnRingTransitionCompleted",
}) do
	Achievement[hook] = Nothing
end

-- The two common kinds, read from the fields above.
function Achievement:OnCombatSkillUsed(skill)
	if skill == self.CountsUses then
		self:AdvanceProgress()
	end
end

function Achievement:OnPassiveSkillLearned(skill)
	if skill == self.LearnsSkill and Player:GetPassiveSkillLevel(skill) >= self.LearnsLevel then
		self:Unlock()
	end
end
