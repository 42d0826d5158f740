-- Placeholder: the real content of this script arrives with the content issues.
GoldenChalice = Item:New({
	Type = "valuable",
	Tier = 4,
})
