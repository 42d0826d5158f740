-- Placeholder: the real content of this script arrives with the content issues.
FontOfTheDepths = Item:New({
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 4,
})
