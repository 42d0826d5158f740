-- Chapter 6: reaching Estie on the ramparts in time (the story gives and completes it).
QuestSaveEstie = Quest:New({
	Title = "QuestSaveEstie_TITLE",
	Description = "QuestSaveEstie_DESC",
})
