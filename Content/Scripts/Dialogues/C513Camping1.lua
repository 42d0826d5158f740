-- Placeholder: the real content of this script arrives with the content issues.
C513Camping1 = Dialogue:New({ })
