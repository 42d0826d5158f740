-- Placeholder: the real content of this script arrives with the content issues.
AchievementHealersHut2 = Achievement:New({ })
