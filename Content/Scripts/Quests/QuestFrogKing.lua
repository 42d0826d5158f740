-- Chapter 4: the frog king's head, the pirates' price for a boat (the story gives and completes it).
QuestFrogKing = Quest:New({
	Title = "QuestFrogKing_TITLE",
	Description = "QuestFrogKing_DESC",
})
