-- Placeholder: the real content of this script arrives with the content issues.
PitchBlackPlate = Item:New({
	Type = "garb",
	Subtype = "armor",
	Tier = 4,
})
