-- Placeholder: the real content of this script arrives with the content issues.
DiscordRodEffect = Effect:New({ })
