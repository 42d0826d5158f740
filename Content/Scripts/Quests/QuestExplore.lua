-- Chapter 2: what raises the dead of the Lowlands (the story gives and completes it).
QuestExplore = Quest:New({
	Title = "QuestExplore_TITLE",
	Description = "QuestExplore_DESC",
})
