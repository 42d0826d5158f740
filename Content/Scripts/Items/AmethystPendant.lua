-- Placeholder: the real content of this script arrives with the content issues.
AmethystPendant = Item:New({
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
})
