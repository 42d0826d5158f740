-- Placeholder: the real content of this script arrives with the content issues.
AchievementFormidable = Achievement:New({ })
