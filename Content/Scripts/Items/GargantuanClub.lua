-- Placeholder: the real content of this script arrives with the content issues.
GargantuanClub = Item:New({
	Type = "weapon",
	Subtype = "mace",
	Tier = 2,
})
