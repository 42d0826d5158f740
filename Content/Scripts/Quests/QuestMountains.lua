-- Chapter 4: back over the hills to the Inn with the sphinx's answer (the story gives and completes it).
QuestMountains = Quest:New({
	Title = "QuestMountains_TITLE",
	Description = "QuestMountains_DESC",
})
