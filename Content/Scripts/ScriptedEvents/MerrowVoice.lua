-- A sweet voice from the water: the hero wades in after it and wakes far downstream (the drift).
MerrowVoice = ScriptedEvent:New({
	Text = "SE_MERROW_VOICE_TEXT",
	Outcome = "NE_Drift",
})
