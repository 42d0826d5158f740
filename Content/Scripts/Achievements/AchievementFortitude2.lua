-- Placeholder: the real content of this script arrives with the content issues.
AchievementFortitude2 = AchievementFortitude:New({ })
