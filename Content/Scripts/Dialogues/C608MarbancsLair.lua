-- Placeholder: the real content of this script arrives with the content issues.
C608MarbancsLair = Dialogue:New({ })
