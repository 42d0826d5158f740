-- Chapter 4: a messenger pigeon to call Vrasuga's Talons (the story gives it and completes it at the trade).
QuestPigeon = Quest:New({
	Title = "QuestPigeon_TITLE",
	Description = "QuestPigeon_DESC",
})
