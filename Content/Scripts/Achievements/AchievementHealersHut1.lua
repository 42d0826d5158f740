-- Placeholder: the real content of this script arrives with the content issues.
AchievementHealersHut1 = Achievement:New({ })
