-- Placeholder: the real content of this script arrives with the content issues.
C416BackAtTalonpoint = Dialogue:New({ })
