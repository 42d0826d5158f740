-- Placeholder: the real content of this script arrives with the content issues.
AchievementSpellbomb1 = Achievement:New({ })
