-- Chapter 4: taking the rite to the Blighted Sepulcher (received by the story, completed in C429FreeingCasparos).
QuestSepulcher = Quest:New({
	Title = "QuestSepulcher_TITLE",
	Description = "QuestSepulcher_DESC",
})
