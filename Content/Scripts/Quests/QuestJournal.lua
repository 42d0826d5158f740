-- Chapter 4: the journal the young pirate stole from the cabal's boatmen (the story gives and completes it).
QuestJournal = Quest:New({
	Title = "QuestJournal_TITLE",
	Description = "QuestJournal_DESC",
})
