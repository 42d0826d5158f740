-- Placeholder: the real content of this script arrives with the content issues.
Intrepid = Item:New({
	Type = "weapon",
	Subtype = "sword",
	Tier = 3,
})
