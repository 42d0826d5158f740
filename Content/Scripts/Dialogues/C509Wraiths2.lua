-- Placeholder: the real content of this script arrives with the content issues.
C509Wraiths2 = Dialogue:New({ })
