-- The third ring reached: the high Wastes of the immortal warrior.
AchievementCrossRing2 = AchievementCrossRing1:New({
	Title = "ACH_CROSS_RING_2",
	Description = "ACH_CROSS_RING_2_DESC",
	Ring = 3,
	AwardValue = "250",
})
