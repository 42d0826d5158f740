-- Placeholder: the real content of this script arrives with the content issues.
GoldenPotion = Item:New({
	Type = "misc",
	Subtype = "potion",
	Tier = 4,
})
