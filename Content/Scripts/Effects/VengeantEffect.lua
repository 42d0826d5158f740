-- Placeholder: the real content of this script arrives with the content issues.
VengeantEffect = Effect:New({ })
