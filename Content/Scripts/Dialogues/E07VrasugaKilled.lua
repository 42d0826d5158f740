-- Placeholder: the real content of this script arrives with the content issues.
E07VrasugaKilled = Dialogue:New({ })
