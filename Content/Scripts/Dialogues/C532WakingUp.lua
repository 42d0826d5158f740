-- Placeholder: the real content of this script arrives with the content issues.
C532WakingUp = Dialogue:New({ })
