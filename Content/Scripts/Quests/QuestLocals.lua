-- Chapter 1: asking the people of Hazelhedge what happened (received by the story, completed in C111Hazelhedge).
QuestLocals = Quest:New({
	Title = "QuestLocals_TITLE",
	Description = "QuestLocals_DESC",
})
