-- Chapter 4: driving out the warden-spirit that binds Casparos (the story gives and completes it).
QuestExorcise = Quest:New({
	Title = "QuestExorcise_TITLE",
	Description = "QuestExorcise_DESC",
})
