-- Placeholder: the real content of this script arrives with the content issues.
AchievementFortitude8 = AchievementFortitude:New({ })
