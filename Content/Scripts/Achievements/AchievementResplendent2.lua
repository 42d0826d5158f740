-- Placeholder: the real content of this script arrives with the content issues.
AchievementResplendent2 = Achievement:New({ })
