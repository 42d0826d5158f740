-- Chapters 6 and 7: taking the memory device to the Seat (received by the story, completed in E05VolsicsMemory4).
QuestImmortalWarrior4 = Quest:New({
	Title = "QuestImmortalWarrior4_TITLE",
	Description = "QuestImmortalWarrior4_DESC",
})
