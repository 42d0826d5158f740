-- Placeholder: the real content of this script arrives with the content issues.
HealingPotion = Item:New({
	Type = "misc",
	Subtype = "potion",
	Tier = 1,
})
