-- Chapter 0: out of the Wastes to shelter beyond the pass (the story gives and completes it).
QuestReachSafety = Quest:New({
	Title = "QuestReachSafety_TITLE",
	Description = "QuestReachSafety_DESC",
})
