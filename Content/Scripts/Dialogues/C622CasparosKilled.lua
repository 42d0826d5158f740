-- Placeholder: the real content of this script arrives with the content issues.
C622CasparosKilled = Dialogue:New({ })
