-- Placeholder: the real content of this script arrives with the content issues.
C424ToOfferTheCrow = Dialogue:New({ })
