-- Placeholder: the real content of this script arrives with the content issues.
AllowArmor2 = Effect:New({ })
