-- Placeholder: the real content of this script arrives with the content issues.
E04VolsicsMemory3 = Dialogue:New({ })
