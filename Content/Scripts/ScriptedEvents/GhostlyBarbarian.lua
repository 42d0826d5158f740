-- The ghost of a barbarian trades blows with the hero until dawn and leaves his fury behind: Greater Furor.
GhostlyBarbarian = ScriptedEvent:New({
	Text = "SE_GHOSTLY_BARBARIAN_TEXT",
	Outcome = "SK_GreaterFuror",
})
