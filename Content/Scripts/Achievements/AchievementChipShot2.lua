-- Placeholder: the real content of this script arrives with the content issues.
AchievementChipShot2 = Achievement:New({ })
