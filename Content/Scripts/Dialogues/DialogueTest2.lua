-- Placeholder: the real content of this script arrives with the content issues.
DialogueTest2 = Dialogue:New({ })
