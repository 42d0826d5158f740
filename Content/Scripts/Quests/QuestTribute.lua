-- Chapter 3: carrying the hilltop village's tribute to Urtana (received by the story, completed in C305WitchsDen).
QuestTribute = Quest:New({
	Title = "QuestTribute_TITLE",
	Description = "QuestTribute_DESC",
})
