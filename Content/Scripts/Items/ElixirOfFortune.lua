-- Placeholder: the real content of this script arrives with the content issues.
ElixirOfFortune = Item:New({
	Type = "misc",
	Subtype = "potion",
	Tier = 4,
})
