-- A hierophant of the goddess blesses the hero's weapon with oil and a prayer: Resplendent Blow.
Hierophant = ScriptedEvent:New({
	Text = "SE_HIEROPHANT_TEXT",
	Outcome = "SK_ResplendentBlow",
})
