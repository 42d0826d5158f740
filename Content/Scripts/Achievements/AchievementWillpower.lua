-- The Willpower chains: Willpower damage the hero takes, in all or in one fight. A template: its tiers derive from it; it counts as the Fortitude template does.
AchievementWillpower = Achievement:New({
	Internal = true,
	Active = false,
	Secret = true,
	PerFight = false,
})

AchievementWillpower.OnCombatStarted = AchievementFortitude.OnCombatStarted
AchievementWillpower.OnWillpowerDamageTaken = AchievementFortitude.OnFortDamageTaken
