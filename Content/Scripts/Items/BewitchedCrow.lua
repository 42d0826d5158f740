-- Placeholder: the real content of this script arrives with the content issues.
BewitchedCrow = Item:New({
	Type = "valuable",
	Tier = 3,
})
