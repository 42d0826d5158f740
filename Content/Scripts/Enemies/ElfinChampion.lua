LoadGameObject("MalignantFey")

-- The elfin champion: the champion of a fey court, fast and proud who pays back every heavy wound with a harder blow.
ElfinChampion = MalignantFey:New({
	Tier = 5,
	Fortitude = 30,
	Defense = 5,
	Willpower = 20,
	LootDropChance = 50,
	PassiveSkills = { "Vengeance(II)" },
	Ambusher = false,
	CharmChance = 30,
	FadeAt = 50,
})
