-- Placeholder: the real content of this script arrives with the content issues.
CursedChalice = Item:New({
	Type = "valuable",
	Tier = 2,
})
