-- Placeholder: the real content of this script arrives with the content issues.
C313CutYourHair = Dialogue:New({ })
