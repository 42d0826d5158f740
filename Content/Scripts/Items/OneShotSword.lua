-- Placeholder: the real content of this script arrives with the content issues.
OneShotSword = Item:New({
	Type = "weapon",
	Subtype = "sword",
	Tier = 2,
})
