-- Behind a curtain of roots, a cavern with a traveller's forgotten hoard: the treasure of the location.
HiddenCavern = ScriptedEvent:New({
	Text = "SE_HIDDEN_CAVERN_TEXT",
	Outcome = "MI_",
})
