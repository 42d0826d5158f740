-- Chapter 4: going to the sanctuary after the cabal's prisoner (the story gives and completes it).
QuestReachSanctuary = Quest:New({
	Title = "QuestReachSanctuary_TITLE",
	Description = "QuestReachSanctuary_DESC",
})
