-- A blind warlock reads the hero's road and teaches them to look before they strike: Insight.
ClairvoyantWarlock = ScriptedEvent:New({
	Text = "SE_CLAIRVOYANT_WARLOCK_TEXT",
	Outcome = "SK_Insight",
})
