-- Chapter 7: the climb back into the high Wastes (the story gives and completes it).
QuestWastes = Quest:New({
	Title = "QuestWastes_TITLE",
	Description = "QuestWastes_DESC",
})
