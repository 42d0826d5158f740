-- Chapter 6: the last of the Grey Cabal after Casparos's death (received by the story, completed in C626Asylum).
QuestCohorts = Quest:New({
	Title = "QuestCohorts_TITLE",
	Description = "QuestCohorts_DESC",
})
