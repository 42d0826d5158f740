-- Chapter 2: a roof for the night after the sepulcher (the story gives and completes it).
QuestFindSafety = Quest:New({
	Title = "QuestFindSafety_TITLE",
	Description = "QuestFindSafety_DESC",
})
