-- Chapter 5: three nights' vigil at the empty Seat (the story gives and completes it).
QuestImmortalWarrior3 = Quest:New({
	Title = "QuestImmortalWarrior3_TITLE",
	Description = "QuestImmortalWarrior3_DESC",
})
