-- Placeholder: the real content of this script arrives with the content issues.
MoonstoneComb = Item:New({
	Type = "valuable",
	Tier = 2,
})
