-- Placeholder: the real content of this script arrives with the content issues.
AchievementSpellbomb2 = Achievement:New({ })
