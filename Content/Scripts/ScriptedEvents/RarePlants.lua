-- Among the moss, a rare flower with a sharp scent: a pungent flower, which some people want.
RarePlants = ScriptedEvent:New({
	Text = "SE_RARE_PLANTS_TEXT",
	Outcome = "IT_PungentFlower",
})
