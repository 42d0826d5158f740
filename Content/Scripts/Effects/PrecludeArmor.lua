-- Placeholder: the real content of this script arrives with the content issues.
PrecludeArmor = Effect:New({ })
