-- A conjurer on the heights bottles a small storm for the hero: a lightning in a bottle.
ElementalConjurer = ScriptedEvent:New({
	Text = "SE_ELEMENTAL_CONJURER_TEXT",
	Outcome = "IT_LightningInABottle",
})
