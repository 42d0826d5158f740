-- Chapters 1 to 4: Bascaru's advice to seek Vrasuga of Talonpoint (the story gives and completes it).
QuestVrasuga = Quest:New({
	Title = "QuestVrasuga_TITLE",
	Description = "QuestVrasuga_DESC",
})
