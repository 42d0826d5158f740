-- Placeholder: the real content of this script arrives with the content issues.
AchievementFortitude7 = AchievementFortitude:New({ })
