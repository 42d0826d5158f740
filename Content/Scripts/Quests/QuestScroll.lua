-- Chapters 2 and 3: someone who can read the creation-myth scroll (received by the story, completed in C304OlumTheStranger).
QuestScroll = Quest:New({
	Title = "QuestScroll_TITLE",
	Description = "QuestScroll_DESC",
})
