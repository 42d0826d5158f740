LoadGameObject("Lich")

-- The lich high rector: a lich who once taught at a school of sorcery and now rules a crypt of lesser dead.
LichHighRector = Lich:New({
	Tier = 6,
	Fortitude = 25,
	Defense = 6,
	Willpower = 24,
	FortitudeDamage = 1,
	LootDropChance = 55,
})
