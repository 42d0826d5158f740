-- Placeholder: the real content of this script arrives with the content issues.
C309SanctuaryRoad = Dialogue:New({ })
