-- Placeholder: the real content of this script arrives with the content issues.
C430LiftingTheCurse = Dialogue:New({ })
