-- Chapters 2 to 4: Casparos wants to be freed before he tells where Estie is (the story gives and completes it).
QuestCasparos2 = Quest:New({
	Title = "QuestCasparos2_TITLE",
	Description = "QuestCasparos2_DESC",
})
