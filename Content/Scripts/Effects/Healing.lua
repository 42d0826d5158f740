-- Placeholder: the real content of this script arrives with the content issues.
Healing = Effect:New({ })
