LoadGameObject("MalignantFey")

-- The bloodthirsty elf: a fey blade that waits by the path and stabs before a word is spoken; it would rather wound than charm.
BloodthirstyElf = MalignantFey:New({
	Tier = 3,
	Fortitude = 14,
	Defense = 3,
	Willpower = 8,
	FortitudeDamage = 1,
	LootDropChance = 40,
	CharmChance = 10,
	FadeAt = 40,
})
