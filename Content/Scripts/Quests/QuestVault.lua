-- Chapter 4: the Vault of Tithes with Vrasuga (the story gives and completes it).
QuestVault = Quest:New({
	Title = "QuestVault_TITLE",
	Description = "QuestVault_DESC",
})
