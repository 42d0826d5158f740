-- Chapter 5: finding the Seat of the Immortal Warrior (the story gives and completes it).
QuestImmortalWarrior2 = Quest:New({
	Title = "QuestImmortalWarrior2_TITLE",
	Description = "QuestImmortalWarrior2_DESC",
})
