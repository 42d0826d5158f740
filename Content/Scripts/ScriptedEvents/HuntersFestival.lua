-- The hunters' festival: the hero shoots with the best of them and learns to call the shot.
HuntersFestival = ScriptedEvent:New({
	Text = "SE_HUNTERS_FESTIVAL_TEXT",
	Outcome = "SK_CalledShot",
})
