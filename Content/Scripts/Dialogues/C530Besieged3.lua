-- Placeholder: the real content of this script arrives with the content issues.
C530Besieged3 = Dialogue:New({ })
