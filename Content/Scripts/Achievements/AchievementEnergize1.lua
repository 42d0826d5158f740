-- Placeholder: the real content of this script arrives with the content issues.
AchievementEnergize1 = Achievement:New({ })
