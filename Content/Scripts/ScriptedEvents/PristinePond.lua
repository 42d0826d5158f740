-- A pond so clear the hero can count the pebbles: a long drink of it steels the will (the free skill Willpower).
PristinePond = ScriptedEvent:New({
	Text = "SE_PRISTINE_POND_TEXT",
	Outcome = "SK_Willpower",
})
