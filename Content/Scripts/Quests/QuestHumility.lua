-- Chapter 6: the Sphinx of Humility in the austere reliquary (the story gives and completes it).
QuestHumility = Quest:New({
	Title = "QuestHumility_TITLE",
	Description = "QuestHumility_DESC",
})
