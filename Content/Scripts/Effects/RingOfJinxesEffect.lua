-- Placeholder: the real content of this script arrives with the content issues.
RingOfJinxesEffect = Effect:New({ })
