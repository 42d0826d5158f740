-- Chapter 3: an acolyte's hair for the witch, the hero's own in the end (the story gives and completes it).
QuestHair = Quest:New({
	Title = "QuestHair_TITLE",
	Description = "QuestHair_DESC",
})
