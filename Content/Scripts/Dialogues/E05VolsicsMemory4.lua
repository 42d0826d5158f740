-- Placeholder: the real content of this script arrives with the content issues.
E05VolsicsMemory4 = Dialogue:New({ })
