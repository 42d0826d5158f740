-- Placeholder: the real content of this script arrives with the content issues.
AchievementFortitude6 = AchievementFortitude:New({ })
