-- Chapter 6: the Sphinx of Pledges in the hall of vows (the story gives and completes it).
QuestPledges = Quest:New({
	Title = "QuestPledges_TITLE",
	Description = "QuestPledges_DESC",
})
