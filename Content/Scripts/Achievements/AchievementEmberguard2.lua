-- Placeholder: the real content of this script arrives with the content issues.
AchievementEmberguard2 = Achievement:New({ })
