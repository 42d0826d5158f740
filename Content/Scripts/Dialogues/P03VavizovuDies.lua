-- Placeholder: the real content of this script arrives with the content issues.
P03VavizovuDies = Dialogue:New({ })
