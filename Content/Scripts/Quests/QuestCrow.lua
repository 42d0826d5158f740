-- Chapter 3: the hero's own shape, taken by the witch (the story gives and completes it).
QuestCrow = Quest:New({
	Title = "QuestCrow_TITLE",
	Description = "QuestCrow_DESC",
})
