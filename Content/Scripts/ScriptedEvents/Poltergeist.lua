-- Something unseen pelts the hero with stones and shards: a Fortitude drain.
Poltergeist = ScriptedEvent:New({
	Text = "SE_POLTERGEIST_TEXT",
	Outcome = "NE_Fort_Drain",
})
