-- Placeholder: the real content of this script arrives with the content issues.
SilverChalice = Item:New({
	Type = "valuable",
	Tier = 1,
})
