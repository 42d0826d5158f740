-- Placeholder: the real content of this script arrives with the content issues.
PotionOfNoEffect = Item:New({
	Type = "misc",
	Subtype = "potion",
	Tier = 1,
})
