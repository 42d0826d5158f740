-- The last soldier of the Emberguard teaches the hero the guard of burning coals: Emberguard.
TheEmberguard = ScriptedEvent:New({
	Text = "SE_THE_EMBERGUARD_TEXT",
	Outcome = "SK_Emberguard",
})
