-- Placeholder: the real content of this script arrives with the content issues.
C208Shaking2 = Dialogue:New({ })
