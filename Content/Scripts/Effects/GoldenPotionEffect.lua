-- Placeholder: the real content of this script arrives with the content issues.
GoldenPotionEffect = Effect:New({ })
