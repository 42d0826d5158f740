-- While it lasts the Formidable rule does not hold, so one broken pool beats the foe. Laid on the
-- enemy by ExploitWeakness; it ends after the hero's second turn.
FormidableLock = Effect:New({
	Hidden = true,
	Icon = "FormidableLock.png",
	OpponentTurnsLifetime = 2,
})
