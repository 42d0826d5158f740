-- Chapter 5: the way to the Eye of the World (the story gives and completes it).
QuestEyeWorld = Quest:New({
	Title = "QuestEyeWorld_TITLE",
	Description = "QuestEyeWorld_DESC",
})
