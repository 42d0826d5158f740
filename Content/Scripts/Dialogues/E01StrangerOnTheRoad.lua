-- Placeholder: the real content of this script arrives with the content issues.
E01StrangerOnTheRoad = Dialogue:New({ })
