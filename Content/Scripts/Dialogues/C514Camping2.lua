-- Placeholder: the real content of this script arrives with the content issues.
C514Camping2 = Dialogue:New({ })
