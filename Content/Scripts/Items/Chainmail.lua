-- Placeholder: the real content of this script arrives with the content issues.
Chainmail = Item:New({
	Type = "garb",
	Subtype = "armor",
	Tier = 1,
})
