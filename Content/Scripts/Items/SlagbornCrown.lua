-- Placeholder: the real content of this script arrives with the content issues.
SlagbornCrown = Item:New({
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 4,
})
