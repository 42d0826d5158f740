-- Chapter 4: going to Vrasuga's camp at Talonpoint (the story gives and completes it).
QuestTalonpoint = Quest:New({
	Title = "QuestTalonpoint_TITLE",
	Description = "QuestTalonpoint_DESC",
})
