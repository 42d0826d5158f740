-- Chapter 3: a spark of the lamp-carrier spirit's light for the witch (the story gives and completes it).
QuestLampCarrier = Quest:New({
	Title = "QuestLampCarrier_TITLE",
	Description = "QuestLampCarrier_DESC",
})
