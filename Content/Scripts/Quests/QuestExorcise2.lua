-- Chapter 4: the four things the exorcism needs (the story gives and completes it; they become RitualTrinkets).
QuestExorcise2 = Quest:New({
	Title = "QuestExorcise2_TITLE",
	Description = "QuestExorcise2_DESC",
})
