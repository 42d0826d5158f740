-- A mage-knight duels the hero with blade and spell, then shows them how to put their weight behind a blow: Overpower.
MageKnight = ScriptedEvent:New({
	Text = "SE_MAGE_KNIGHT_TEXT",
	Outcome = "SK_Overpower",
})
