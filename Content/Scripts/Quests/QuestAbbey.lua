-- Chapter 1: Bascaru sends the hero to the ruined abbey for Aeternus (received in C106MeetBascaru, completed by the story at the abbey).
QuestAbbey = Quest:New({
	Title = "QuestAbbey_TITLE",
	Description = "QuestAbbey_DESC",
})
