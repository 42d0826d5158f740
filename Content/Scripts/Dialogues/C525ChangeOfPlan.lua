-- Placeholder: the real content of this script arrives with the content issues.
C525ChangeOfPlan = Dialogue:New({ })
