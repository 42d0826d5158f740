-- Chapter 5: Casparos's host at the sanctuary gate (received by the story, completed in C531CasparosChat).
QuestCasparos4 = Quest:New({
	Title = "QuestCasparos4_TITLE",
	Description = "QuestCasparos4_DESC",
})
