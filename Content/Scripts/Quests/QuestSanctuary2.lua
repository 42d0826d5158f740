-- Chapter 6: bringing Estie to the sanctuary (the story gives and completes it).
QuestSanctuary2 = Quest:New({
	Title = "QuestSanctuary2_TITLE",
	Description = "QuestSanctuary2_DESC",
})
