-- Chapter 2: hearing out the gravedigger who found the hero (the story gives and completes it).
QuestTyrfolt = Quest:New({
	Title = "QuestTyrfolt_TITLE",
	Description = "QuestTyrfolt_DESC",
})
