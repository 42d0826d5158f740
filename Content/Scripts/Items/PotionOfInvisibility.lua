-- Placeholder: the real content of this script arrives with the content issues.
PotionOfInvisibility = Item:New({
	Type = "misc",
	Subtype = "potion",
	Tier = 2,
})
