LoadGameObject("EldritchHorror")

-- The ancient abomination: a horror older than the sanctuary, its spines out from the first moment; it falls only when two of its pools are spent.
AncientAbomination = EldritchHorror:New({
	Tier = 7,
	Fortitude = 36,
	Defense = 5,
	Willpower = 20,
	LootDropChance = 70,
	PassiveSkills = { "Formidable" },
})

function AncientAbomination:EncounterStartAction()
	return "ExtrudeSpines", 0
end
