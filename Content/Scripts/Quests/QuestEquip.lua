-- Chapter 1: wielding Aeternus again (received in C107Gryphon, completed by the story once the dialogue goes on).
QuestEquip = Quest:New({
	Title = "QuestEquip_TITLE",
	Description = "QuestEquip_DESC",
})
