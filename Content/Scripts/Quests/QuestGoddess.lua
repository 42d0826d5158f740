-- Chapter 1: facing the Lady of the Welkin at Hazelhedge (the story gives it and completes it, either way).
QuestGoddess = Quest:New({
	Title = "QuestGoddess_TITLE",
	Description = "QuestGoddess_DESC",
})
