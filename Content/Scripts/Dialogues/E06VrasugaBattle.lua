-- Placeholder: the real content of this script arrives with the content issues.
E06VrasugaBattle = Dialogue:New({ })
