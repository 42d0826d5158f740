-- Placeholder: the real content of this script arrives with the content issues.
Aurica = Item:New({
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
})
