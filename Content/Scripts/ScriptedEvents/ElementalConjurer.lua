-- Placeholder: the real content of this script arrives with the content issues.
ElementalConjurer = ScriptedEvent:New({ })
