LoadGameObject("MalignantFey")

-- The bloodthirsty elf: a fey blade that waits by the path and stabs before a word is spoken; it would rather wound than charm.
BloodthirstyElf = MalignantFey:New({
	Tier = 3,
	Fortitude = 18,
	Defense = 3,
	Willpower = 14,
	LootDropChance = 40,
	CharmChance = 10,
	FadeAt = 40,
})
