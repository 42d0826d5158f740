-- Placeholder: the real content of this script arrives with the content issues.
BlackConch = Item:New({
	Type = "valuable",
	Tier = 3,
})
