-- Placeholder: the real content of this script arrives with the content issues.
FlagonOfMead = Item:New({
	Type = "misc",
	Subtype = "potion",
	Tier = 1,
})
