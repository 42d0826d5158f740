-- Placeholder: the real content of this script arrives with the content issues.
ScriptedEventTest0 = ScriptedEvent:New({ })
