-- Placeholder: the real content of this script arrives with the content issues.
TwinSwansWardEffect = Effect:New({ })
