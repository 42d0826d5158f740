Quest = SaveDataObject:New({
	Received = false,
	Completed = false,
	Title = "QUEST_TITLE",
	Description = "QUEST_DESC",
	Icon = "DefaultQuest.png",
})

function Quest:OnLoadDataChunk()
	self:SetReceived(self:GetBoolSaveDataValue("Received"))
	self:SetCompleted(self:GetBoolSaveDataValue("Completed"))
end
