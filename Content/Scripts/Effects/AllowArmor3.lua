-- Placeholder: the real content of this script arrives with the content issues.
AllowArmor3 = Effect:New({ })
