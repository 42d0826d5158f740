-- Placeholder: the real content of this script arrives with the content issues.
Stupor = Effect:New({ })
