-- Placeholder: the real content of this script arrives with the content issues.
C303TributeForTheWitch = Dialogue:New({ })
