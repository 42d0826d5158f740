-- Chapter 1: the gryphon nesting in the ruined abbey (the story gives and completes it).
QuestGryphon = Quest:New({
	Title = "QuestGryphon_TITLE",
	Description = "QuestGryphon_DESC",
})
