-- Placeholder: the real content of this script arrives with the content issues.
UnearthlySlag = Item:New({
	Type = "valuable",
	Tier = 2,
})
