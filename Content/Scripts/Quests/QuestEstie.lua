-- Chapters 2 to 6: what became of Estie (received at chapter 2's opening, completed in C617SphinxOfBitterTruths).
QuestEstie = Quest:New({
	Title = "QuestEstie_TITLE",
	Description = "QuestEstie_DESC",
})
