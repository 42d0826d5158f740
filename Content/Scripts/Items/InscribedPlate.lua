-- Placeholder: the real content of this script arrives with the content issues.
InscribedPlate = Item:New({
	Type = "garb",
	Subtype = "armor",
	Tier = 2,
})
