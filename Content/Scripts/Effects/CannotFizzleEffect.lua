-- Placeholder: the real content of this script arrives with the content issues.
CannotFizzleEffect = Effect:New({ })
