-- The ghost of a knight raises his shield over the hero and shows them how to stand behind it: Bulwark.
GhostlyKnight = ScriptedEvent:New({
	Text = "SE_GHOSTLY_KNIGHT_TEXT",
	Outcome = "SK_Bulwark",
})
