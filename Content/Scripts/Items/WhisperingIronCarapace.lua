-- Placeholder: the real content of this script arrives with the content issues.
WhisperingIronCarapace = Item:New({
	Type = "garb",
	Subtype = "armor",
	Tier = 4,
})
