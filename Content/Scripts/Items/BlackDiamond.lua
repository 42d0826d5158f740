-- Placeholder: the real content of this script arrives with the content issues.
BlackDiamond = Item:New({
	Type = "valuable",
	Tier = 4,
})
