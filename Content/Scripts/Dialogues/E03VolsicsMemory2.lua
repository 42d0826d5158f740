-- Placeholder: the real content of this script arrives with the content issues.
E03VolsicsMemory2 = Dialogue:New({ })
