-- Placeholder: the real content of this script arrives with the content issues.
C204AboutTheCult = Dialogue:New({ })
