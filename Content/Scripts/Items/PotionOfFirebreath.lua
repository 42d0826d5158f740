-- Placeholder: the real content of this script arrives with the content issues.
PotionOfFirebreath = Item:New({
	Type = "misc",
	Subtype = "potion",
	Tier = 2,
})
