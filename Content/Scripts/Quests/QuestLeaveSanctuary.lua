-- Chapter 7: the last road, from the sanctuary to the Wastes (the story gives and completes it).
QuestLeaveSanctuary = Quest:New({
	Title = "QuestLeaveSanctuary_TITLE",
	Description = "QuestLeaveSanctuary_DESC",
})
