-- Placeholder: the real content of this script arrives with the content issues.
GorgonArmor = Item:New({
	Type = "garb",
	Subtype = "armor",
	Tier = 2,
})
