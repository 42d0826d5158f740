-- Placeholder: the real content of this script arrives with the content issues.
WarfareCharm = Item:New({
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
})
