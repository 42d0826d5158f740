-- An old rogue by a roadside fire teaches the hero where to slide a knife: Backstab.
OldRogue = ScriptedEvent:New({
	Text = "SE_OLD_ROGUE_TEXT",
	Outcome = "SK_Backstab",
})
