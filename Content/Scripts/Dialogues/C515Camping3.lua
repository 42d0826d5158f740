-- Placeholder: the real content of this script arrives with the content issues.
C515Camping3 = Dialogue:New({ })
