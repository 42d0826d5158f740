-- Placeholder: the real content of this script arrives with the content issues.
DialogueTest3 = Dialogue:New({ })
