-- A master thaumaturge mixes two powders and shows the hero the cloud that stings two ways: Alchemical Cloud.
ThaumaturgyMaster = ScriptedEvent:New({
	Text = "SE_THAUMATURGY_MASTER_TEXT",
	Outcome = "SK_AlchemicalCloud",
})
