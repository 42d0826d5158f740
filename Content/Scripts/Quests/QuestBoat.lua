-- Chapter 4: a boat to follow Estie down the Merrow (the story gives and completes it).
QuestBoat = Quest:New({
	Title = "QuestBoat_TITLE",
	Description = "QuestBoat_DESC",
})
