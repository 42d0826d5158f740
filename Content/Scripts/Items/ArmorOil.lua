-- Placeholder: the real content of this script arrives with the content issues.
ArmorOil = Item:New({
	Type = "misc",
	Tier = 1,
})
