-- Chapter 3: coin for the witch from the hero's valuables (received by the story, completed in C301Merchant).
QuestValuables = Quest:New({
	Title = "QuestValuables_TITLE",
	Description = "QuestValuables_DESC",
})
