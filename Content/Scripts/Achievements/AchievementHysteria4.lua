-- Thirty fights won in the grip of Hysteria, the fourth tier; a mystical tonic.
AchievementHysteria4 = AchievementHysteria1:New({
	Title = "ACH_HYSTERIA_4",
	Description = "ACH_HYSTERIA_4_DESC",
	Active = false,
	Secret = true,
	NextTier = "",
	ProgressGoal = 30,
	AwardType = "Item",
	AwardValue = "MysticalTonic",
	AwardIcon = "MysticalTonic.png",
})
