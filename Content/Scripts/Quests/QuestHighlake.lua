-- Chapter 4: waking the carbuncle at the High Lake (the story gives and completes it).
QuestHighlake = Quest:New({
	Title = "QuestHighlake_TITLE",
	Description = "QuestHighlake_DESC",
})
