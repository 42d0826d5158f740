-- A plain event for tests and the debug menu: no location offers it, and it changes nothing.
ScriptedEventTest0 = ScriptedEvent:New({
	Text = "SE_DEFAULT_TEXT",
	Outcome = "NE_Nothing",
})
