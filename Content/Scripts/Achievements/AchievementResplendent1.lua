-- Placeholder: the real content of this script arrives with the content issues.
AchievementResplendent1 = Achievement:New({ })
