LoadGameObject("Witch")

-- The foultongue witch: a witch whose tongue drips venom; she poisons far more often than her sisters.
FoultongueWitch = Witch:New({
	Tier = 4,
	Fortitude = 20,
	Defense = 4,
	Willpower = 20,
	LootDropChance = 45,
	PoisonChance = 50,
})
