-- A heavy sleep takes the hero in the reeds; when they wake, their purse is lighter (the robbery).
UnnaturalDrowsiness = ScriptedEvent:New({
	Text = "SE_UNNATURAL_DROWSINESS_TEXT",
	Outcome = "NE_Robbed",
})
