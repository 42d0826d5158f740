LoadGameObject("Lich")

-- The lich high rector: a lich who once taught at a school of sorcery and now rules a crypt of lesser dead.
LichHighRector = Lich:New({
	Tier = 6,
	Fortitude = 20,
	Defense = 6,
	Willpower = 24,
	LootDropChance = 55,
})
