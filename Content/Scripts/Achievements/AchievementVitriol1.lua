-- Placeholder: the real content of this script arrives with the content issues.
AchievementVitriol1 = Achievement:New({ })
