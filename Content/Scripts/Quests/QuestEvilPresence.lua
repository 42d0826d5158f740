-- Chapter 6: the foul thing in the witch's old den (the story gives and completes it).
QuestEvilPresence = Quest:New({
	Title = "QuestEvilPresence_TITLE",
	Description = "QuestEvilPresence_DESC",
})
