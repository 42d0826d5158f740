-- Chapters 4 to 6: Casparos's promise about Estie, kept only by his death (the story gives and completes it).
QuestCasparos3 = Quest:New({
	Title = "QuestCasparos3_TITLE",
	Description = "QuestCasparos3_DESC",
})
