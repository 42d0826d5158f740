-- Chapter 5: seeking Volsic, the warrior who keeps the way to the Eye (the story gives and completes it).
QuestImmortalWarrior1 = Quest:New({
	Title = "QuestImmortalWarrior1_TITLE",
	Description = "QuestImmortalWarrior1_DESC",
})
