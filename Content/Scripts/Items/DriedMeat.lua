-- Placeholder: the real content of this script arrives with the content issues.
DriedMeat = Item:New({
	Type = "misc",
	Tier = 1,
})
