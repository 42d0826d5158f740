-- Chapter 3: coin from the road, for the witch (the story completes it at the seventh place).
QuestExploreForCoin = Quest:New({
	Title = "QuestExploreForCoin_TITLE",
	Description = "QuestExploreForCoin_DESC",
})
