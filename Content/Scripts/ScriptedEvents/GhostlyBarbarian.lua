-- Placeholder: the real content of this script arrives with the content issues.
GhostlyBarbarian = ScriptedEvent:New({ })
