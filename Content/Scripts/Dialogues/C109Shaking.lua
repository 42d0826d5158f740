-- Placeholder: the real content of this script arrives with the content issues.
C109Shaking = Dialogue:New({ })
