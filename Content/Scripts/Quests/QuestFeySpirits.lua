-- Chapter 5: the five fey huntsmen of the nameless town (the story gives and completes it).
QuestFeySpirits = Quest:New({
	Title = "QuestFeySpirits_TITLE",
	Description = "QuestFeySpirits_DESC",
})
