-- Chapter 5: the climb over the Cursed Mountain Pass (the story gives and completes it).
QuestMountainPass = Quest:New({
	Title = "QuestMountainPass_TITLE",
	Description = "QuestMountainPass_DESC",
})
