LoadGameObject("CultistOfCasparos")

-- The dark adherent: a sworn cultist of the lowlands, as ready with the knife as with the spell.
DarkAdherent = CultistOfCasparos:New({
	GUINode = "CultistOfCasparosNode",
	Tier = 3,
	Fortitude = 29,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 40,
	StrikeChance = 65,
	Blessings = 1,
})
