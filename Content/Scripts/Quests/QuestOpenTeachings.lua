-- Chapter 6: the Sphinx of Open Teachings in the buried conservatory (the story gives and completes it).
QuestOpenTeachings = Quest:New({
	Title = "QuestOpenTeachings_TITLE",
	Description = "QuestOpenTeachings_DESC",
})
