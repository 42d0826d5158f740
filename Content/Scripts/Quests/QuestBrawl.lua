-- Chapter 1: the brawl at the Inn (the story gives it at the chapter's opening and completes it when the brawl is won).
QuestBrawl = Quest:New({
	Title = "QuestBrawl_TITLE",
	Description = "QuestBrawl_DESC",
})
