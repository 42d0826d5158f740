-- Placeholder: the real content of this script arrives with the content issues.
Truesight = Effect:New({ })
