-- Chapter 5: going down from the high Wastes (the story gives and completes it).
QuestLeaveWastes = Quest:New({
	Title = "QuestLeaveWastes_TITLE",
	Description = "QuestLeaveWastes_DESC",
})
