-- Placeholder: the real content of this script arrives with the content issues.
ChampionBelt = Item:New({
	Type = "accessory",
	Subtype = "jewellery",
	Tier = 3,
})
