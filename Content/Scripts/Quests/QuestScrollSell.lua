-- Chapter 3: selling the scroll to Olum (received in C304OlumTheStranger, completed by the story at the trade).
QuestScrollSell = Quest:New({
	Title = "QuestScrollSell_TITLE",
	Description = "QuestScrollSell_DESC",
})
