-- Placeholder: the real content of this script arrives with the content issues.
SmallDiamond = Item:New({
	Type = "valuable",
	Tier = 1,
})
