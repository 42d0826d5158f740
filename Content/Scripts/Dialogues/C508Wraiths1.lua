-- Placeholder: the real content of this script arrives with the content issues.
C508Wraiths1 = Dialogue:New({ })
