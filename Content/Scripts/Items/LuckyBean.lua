-- Placeholder: the real content of this script arrives with the content issues.
LuckyBean = Item:New({
	Type = "misc",
	Tier = 2,
})
