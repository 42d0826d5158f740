-- Placeholder: the real content of this script arrives with the content issues.
C527Besieged1 = Dialogue:New({ })
