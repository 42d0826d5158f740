-- Placeholder: the real content of this script arrives with the content issues.
C510Wraiths3 = Dialogue:New({ })
