-- Placeholder: the real content of this script arrives with the content issues.
DragonbloodSword = Item:New({
	Type = "weapon",
	Subtype = "sword",
	Tier = 4,
})
