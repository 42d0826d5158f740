-- A strange calm: for a moment the hero sees every blow before it comes: Uncanny Defense.
UncannyVerve = ScriptedEvent:New({
	Text = "SE_UNCANNY_VERVE_TEXT",
	Outcome = "SK_UncannyDefense",
})
