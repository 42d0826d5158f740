-- Placeholder: the real content of this script arrives with the content issues.
WillpowerRestoration = Effect:New({ })
