-- Chapter 5: going down from the Inn with wounded Tyrfolt (the story gives it; chapter 6 completes it).
QuestDescend = Quest:New({
	Title = "QuestDescend_TITLE",
	Description = "QuestDescend_DESC",
})
