-- Placeholder: the real content of this script arrives with the content issues.
AncientCoin = Item:New({
	Type = "valuable",
	Tier = 1,
})
