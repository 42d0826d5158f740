-- A hermit sorcerer teaches the hero to gather the mind into one burning point: Spellbomb.
HermitSorcerer = ScriptedEvent:New({
	Text = "SE_HERMIT_SORCERER_TEXT",
	Outcome = "SK_Spellbomb",
})
