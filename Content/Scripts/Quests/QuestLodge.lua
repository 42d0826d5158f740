-- Chapter 4: a room at the Merrow Inn while the frog king is hunted (the story gives and completes it).
QuestLodge = Quest:New({
	Title = "QuestLodge_TITLE",
	Description = "QuestLodge_DESC",
})
