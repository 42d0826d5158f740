-- Chapter 1: seeing Estie home to Hazelhedge (the story gives and completes it).
QuestHazelhedge = Quest:New({
	Title = "QuestHazelhedge_TITLE",
	Description = "QuestHazelhedge_DESC",
})
