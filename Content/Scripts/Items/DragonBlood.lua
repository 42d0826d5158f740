-- Placeholder: the real content of this script arrives with the content issues.
DragonBlood = Item:New({
	Type = "misc",
	Subtype = "potion",
	Tier = 4,
})
