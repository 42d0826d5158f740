-- A naturalist older than the trees shows the hero how the beasts fight: Shapeshifter's Talon.
AncientNaturalist = ScriptedEvent:New({
	Text = "SE_ANCIENT_NATURALIST_TEXT",
	Outcome = "SK_ShapeshiftersTalon",
})
