-- Placeholder: the real content of this script arrives with the content issues.
ArcaneVessel = Item:New({
	Type = "misc",
	Subtype = "openable",
	Tier = 2,
})
