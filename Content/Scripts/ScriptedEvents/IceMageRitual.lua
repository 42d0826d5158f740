-- An ice mage chants over the streams and the cold settles in the hero as a weapon: Inner Chill.
IceMageRitual = ScriptedEvent:New({
	Text = "SE_ICE_MAGE_RITUAL_TEXT",
	Outcome = "SK_InnerChill",
})
