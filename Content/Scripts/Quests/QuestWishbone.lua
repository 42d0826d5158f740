-- Chapter 3: a gilded wishbone for the witch (received by the story, completed in C314BascaruTheWhitesmith).
QuestWishbone = Quest:New({
	Title = "QuestWishbone_TITLE",
	Description = "QuestWishbone_DESC",
})
