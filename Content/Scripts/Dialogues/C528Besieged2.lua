-- Placeholder: the real content of this script arrives with the content issues.
C528Besieged2 = Dialogue:New({ })
