-- Placeholder: the real content of this script arrives with the content issues.
E02VolsicsMemory1 = Dialogue:New({ })
