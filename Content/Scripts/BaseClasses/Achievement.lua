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

function Achievement:OnUnlock()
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
