-- Placeholder: the real content of this script arrives with the content issues.
Goldbrand = Item:New({
	Type = "weapon",
	Subtype = "sword",
	Tier = 3,
})
