-- Chapter 2: whose tomb the dead all face (received in C214NatureOfInsanity, completed by the story at the sepulcher).
QuestCasparos1 = Quest:New({
	Title = "QuestCasparos1_TITLE",
	Description = "QuestCasparos1_DESC",
})
