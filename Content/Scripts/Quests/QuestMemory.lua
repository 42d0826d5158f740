-- Chapter 6: the four rare things Marbanc's memory device needs (the story gives and completes it).
QuestMemory = Quest:New({
	Title = "QuestMemory_TITLE",
	Description = "QuestMemory_DESC",
})
