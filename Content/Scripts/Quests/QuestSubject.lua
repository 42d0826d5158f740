-- Chapter 6: a living mind for the memory device, the bound cultist (the story gives and completes it).
QuestSubject = Quest:New({
	Title = "QuestSubject_TITLE",
	Description = "QuestSubject_DESC",
})
