-- Placeholder: the real content of this script arrives with the content issues.
AchievementPlaces = Achievement:New({ })
