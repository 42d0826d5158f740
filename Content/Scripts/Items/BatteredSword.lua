-- Placeholder: the real content of this script arrives with the content issues.
BatteredSword = Item:New({
	Type = "weapon",
	Subtype = "sword",
	Tier = 1,
})
