-- The six elder dragons slain, each once; the last achievement of the hunt. Kept like AchievementKill2.
AchievementKill3 = AchievementKill2:New({
	Title = "ACH_KILL_3",
	Description = "ACH_KILL_3_DESC",
	ProgressGoal = 6,
	Foes = { "ElderAshbreath", "ElderBoskdweller", "ElderEmbermaw", "ElderRazorscale", "ElderSkydarter", "ElderWindshrieker" },
	Slain = {},
	Secret = true,
	AwardType = "Item",
	AwardValue = "DragonBlood",
	AwardIcon = "DragonBlood.png",
})
