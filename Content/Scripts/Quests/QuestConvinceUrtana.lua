-- Chapter 3: the witch's help in finding Estie (the story gives and completes it).
QuestConvinceUrtana = Quest:New({
	Title = "QuestConvinceUrtana_TITLE",
	Description = "QuestConvinceUrtana_DESC",
})
