-- Placeholder: the real content of this script arrives with the content issues.
PlainRing = Item:New({
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 1,
})
