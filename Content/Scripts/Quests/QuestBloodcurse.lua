-- Chapter 4: the blood curse that binds the hero to freed Casparos (received by the story, completed in C430LiftingTheCurse).
QuestBloodcurse = Quest:New({
	Title = "QuestBloodcurse_TITLE",
	Description = "QuestBloodcurse_DESC",
})
