-- Chapter 3: Urtana's fourth price, the ashes of the first people (the story gives and completes it; the item is AncientUrn).
QuestAshes = Quest:New({
	Title = "QuestAshes_TITLE",
	Description = "QuestAshes_DESC",
})
