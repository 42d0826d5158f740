-- Placeholder: the real content of this script arrives with the content issues.
BlackPearlRing = Item:New({
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 2,
})
