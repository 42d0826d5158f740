-- Chapter 6: silver and a mandrake root for Marbanc (the story gives and completes it).
QuestMandrake = Quest:New({
	Title = "QuestMandrake_TITLE",
	Description = "QuestMandrake_DESC",
})
