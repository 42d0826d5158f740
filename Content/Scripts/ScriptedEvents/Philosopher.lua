-- A philosopher asks the hero questions until their head is clear: Concentration.
Philosopher = ScriptedEvent:New({
	Text = "SE_PHILOSOPHER_TEXT",
	Outcome = "SK_Concentration",
})
