-- Placeholder: the real content of this script arrives with the content issues.
PotionOfDefense = Item:New({
	Type = "misc",
	Subtype = "potion",
	Tier = 3,
})
