-- A wandering wizard trades a bottle of knowledge for a good story of the road.
WanderingWizard = ScriptedEvent:New({
	Text = "SE_WANDERING_WIZARD_TEXT",
	Outcome = "IT_KnowledgeInABottle",
})
