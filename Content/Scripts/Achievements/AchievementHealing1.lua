-- Placeholder: the real content of this script arrives with the content issues.
AchievementHealing1 = Achievement:New({ })
