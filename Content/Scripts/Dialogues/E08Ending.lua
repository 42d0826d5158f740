-- Placeholder: the real content of this script arrives with the content issues.
E08Ending = Dialogue:New({ })
