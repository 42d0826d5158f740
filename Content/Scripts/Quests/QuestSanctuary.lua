-- Chapter 5: the sanctuary's defence against the Grey Cabal (the story gives and completes it).
QuestSanctuary = Quest:New({
	Title = "QuestSanctuary_TITLE",
	Description = "QuestSanctuary_DESC",
})
