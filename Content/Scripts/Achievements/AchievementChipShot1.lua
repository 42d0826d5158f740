-- Placeholder: the real content of this script arrives with the content issues.
AchievementChipShot1 = Achievement:New({ })
