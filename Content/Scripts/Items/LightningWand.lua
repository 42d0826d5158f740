-- Placeholder: the real content of this script arrives with the content issues.
LightningWand = Item:New({
	Type = "weapon",
	Subtype = "staff",
	Tier = 3,
})
